// The window as it looks: its size and title, each control at its place with its
// texts, the captions in the bundled face, colours drawn, the picture, and
// what resizing does.
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include "driver_pixels.h"
#include "form1_driver.h"
#include "ui/caption_label.h"
#include "ui/command_button.h"
#include "ui/decorative_picture.h"
#ifdef TOVRIN_EXPECTED_DRAWING
#include <QSvgRenderer>

#include "ui/dancing_couple.h"
#endif

using tovrin::ui::ButtonCaptionsFit;
using tovrin::ui::CaptionLabel;
using tovrin::ui::DecorativePicture;

class Form1LayoutTest : public WindowTest {
  Q_OBJECT

 private slots:
  void windowItself() {
    QCOMPARE(form_->windowTitle(), QString("Tovrin Cost Calculator"));
    QCOMPARE(form_->size(), QSize(704, 601));
  }

  void controlTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("accessibleName");
    // Twips from the design, divided by 15.
    QTest::newRow("Calculate button") << "cmdCalculate" << QRect(160, 160, 81, 33) << "&Calculate" << "Calculate" << "Calculate";
    QTest::newRow("Reset button") << "cmdReset" << QRect(464, 160, 81, 33) << "&Reset" << "Reset" << "Reset";
    QTest::newRow("Exit button") << "cmdExit" << QRect(312, 240, 81, 33) << "E&xit" << "Exit" << "Exit";
    QTest::newRow("Transportation box") << "txtTransportation" << QRect(16, 24, 81, 33) << "" << "Cost of Transportation" << "Cost of Transportation";
    QTest::newRow("Clothing box") << "txtClothing" << QRect(312, 24, 81, 33) << "" << "Cost of Clothing" << "Cost of Clothing";
    QTest::newRow("Tickets box") << "txtTickets" << QRect(608, 24, 81, 33) << "" << "Cost of Tickets" << "Cost of Tickets";
    QTest::newRow("Flowers box") << "txtFlowers" << QRect(16, 104, 81, 33) << "" << "Cost of Flowers" << "Cost of Flowers";
    QTest::newRow("Dinner box") << "txtDinner" << QRect(312, 104, 81, 33) << "" << "Cost of Dinner" << "Cost of Dinner";
    QTest::newRow("total label") << "lblTotalCost" << QRect(616, 104, 81, 33) << "" << "Total Cost" << "";
    QTest::newRow("picture") << "Picture1" << QRect(272, 336, 155, 191) << "" << "" << "Picture of a dancing couple";
  }

  void controlTable() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, accessibleName);
    QWidget* control = Control(form_.get(), name);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->toolTip(), toolTip);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), text);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      QCOMPARE(box->text(), text);
      QVERIFY(box->maxLength() > 1'000'000);
      QVERIFY(box->alignment() & Qt::AlignTop);
    }
    if (!accessibleName.isEmpty()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }
  }

  void captionLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box");
    QTest::newRow("Label1") << "Label1" << QPoint(8, 0) << "Cost of Transportation" << "txtTransportation";
    QTest::newRow("Label2") << "Label2" << QPoint(312, 0) << "Cost of Clothing" << "txtClothing";
    QTest::newRow("Label3") << "Label3" << QPoint(608, 0) << "Cost of Tickets" << "txtTickets";
    QTest::newRow("Label4") << "Label4" << QPoint(16, 80) << "Cost of Flowers" << "txtFlowers";
    QTest::newRow("Label5") << "Label5" << QPoint(312, 80) << "Cost of Dinner" << "txtDinner";
    QTest::newRow("Label6") << "Label6" << QPoint(624, 80) << "Total Cost" << "lblTotalCost";
  }

  void captionLabels() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    auto* label = Control<QLabel>(form_.get(), name);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(label->font().pointSize(), 12);
    QCOMPARE(label->font().weight(), QFont::Normal);
    QVERIFY(!label->font().italic());
    // The designed face where it is installed, else the bundled narrow one.
    const bool designed = QFontDatabase::hasFamily("OkayD");
    QCOMPARE(QFontInfo(label->font()).family(), QString(designed ? "OkayD" : "PT Sans Narrow"));
    // Sized to the caption in the face actually used, and whole in the window.
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY2(form_->rect().contains(label->geometry()),
             qPrintable(QString("%1 ends at x=%2").arg(name).arg(label->geometry().right())));
    QCOMPARE(label->buddy(), Control(form_.get(), box));
  }

  // A caption keeps its text laid out; it must size and draw it exactly as
  // a plain QLabel would, also once its text or font has changed.
  void captionDrawnAsAQLabelWould_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("English caption") << "Cost of Transportation" << 12;
    QTest::newRow("same text, larger") << "Cost of Transportation" << 16;
    QTest::newRow("Cyrillic caption") << "Стоимость билетов" << 12;
    QTest::newRow("another text, smaller") << "Gesamtkosten" << 9;
    QTest::newRow("another text, larger") << "Total Cost" << 20;
  }
  void captionDrawnAsAQLabelWould() {
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    const auto* designed = Control<QLabel>(form_.get(), "Label1");
    QLabel plain(designed->text());
    CaptionLabel caption(designed->text(), nullptr);
    for (QLabel* label : {&plain, static_cast<QLabel*>(&caption)}) {
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFont(designed->font());
      label->setPalette(designed->palette());
      label->setAutoFillBackground(true);
      label->adjustSize();
      label->grab();  // drawn once with the first text and font
      QFont font = label->font();
      font.setPointSize(pointSize);
      label->setFont(font);
      label->setText(text);
      label->adjustSize();
    }
    QCOMPARE(caption.size(), plain.size());
    QCOMPARE(caption.grab().toImage(), plain.grab().toImage());
  }

  void noControlsOverlap() {
    const auto controls = form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 16);
    for (QWidget* a : controls) {
      QVERIFY(form_->rect().contains(a->geometry()));
      for (QWidget* b : controls) {
        if (a != b) {
          QVERIFY2(!a->geometry().intersects(b->geometry()),
                   qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
      }
    }
  }

  void coloursAsDrawn() {
    const QImage shot = form_->grab().toImage();
    const auto at = [&](QPoint p) { return QColor(shot.pixel(p)); };
    const auto red = [](QColor c) { return c == QColor(255, 0, 0); };
    QCOMPARE(at({650, 560}), QColor(Qt::black));  // background
    QCOMPARE(at({20, 300}), QColor(Qt::black));
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
      const QRect r = GeometryOf(label);
      QVERIFY2(CountPixels(shot, r, red) > 0, label);          // red caption
      QCOMPARE(at(r.topLeft()), QColor(Qt::black));            // black ground
    }
    const QRect total = GeometryOf("lblTotalCost");
    QCOMPARE(at(total.center()), QColor(192, 192, 192));
    // A sunken frame: darker top-left edge than the grey face.
    QVERIFY(at(total.topLeft() + QPoint(1, 1)).lightness() < 192);
  }

  // A larger window keeps every control where it was, and the new room is
  // the black ground. Maximising is the window manager's business: without
  // one it means nothing.
  void growingMovesNothing_data() {
    QTest::addColumn<bool>("maximise");  // else resized to 1000x800
    QTest::newRow("resized to 1000x800") << false;
    QTest::newRow("maximised by the window manager") << true;
  }
  void growingMovesNothing() {
    QFETCH(bool, maximise);
    if (maximise && !HasWindowManager()) QSKIP("maximising needs a window manager");
    QMap<QString, QRect> before;
    for (QWidget* c : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      before[c->objectName()] = c->geometry();
    if (maximise) {
      form_->showMaximized();
      QTRY_VERIFY(form_->width() > 1000 && form_->height() > 800);
    } else {
      form_->resize(1000, 800);
      QTRY_COMPARE(form_->size(), QSize(1000, 800));
    }
    for (QWidget* c : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      QCOMPARE(c->geometry(), before[c->objectName()]);
    const QImage shot = form_->grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(Qt::black));
  }

  void longestTotalsFitTheLabel_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"-1.234568E+07", "-0.0001234568", "-8.888888E+38", "-4.444444E-44",
                             "-9999999", "-0.0008888888", "-3.402823E+38"})
      QTest::newRow(text) << text;
  }

  void longestTotalsFitTheLabel() {
    QFETCH(QString, text);
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    total->setText(text);
    QVERIFY2(total->sizeHint().width() <= total->width(),
             qPrintable(QString("needs %1 px").arg(total->sizeHint().width())));
  }

  // A button's caption is drawn in the desktop's font where it fits, and
  // otherwise in that font made just small enough: a caption exactly as wide
  // as its button fits as it is; a long one at a large desktop font shrinks
  // as far as it must, close to the smallest size there is, rather than
  // being clipped. The button is made the size its caption needs at
  // `sized_for` points.
  void captionShrinksJustEnoughToFit_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("desktop");    // the desktop's font, in points
    QTest::addColumn<double>("sized_for");  // in points
    QTest::newRow("exactly as wide as its button") << "&Calculate the total" << 12.0 << 12.0;
    QTest::newRow("fits only near the smallest size")
        << "&Calculate the cost of the whole evening" << 20.0 << 6.5;
  }
  void captionShrinksJustEnoughToFit() {
    QFETCH(QString, caption);
    QFETCH(double, desktop);
    QFETCH(double, sized_for);
    QWidget window;
    auto* button = new QPushButton(caption, &window);
    const auto needs_at = [button](double points) {
      QFont font = button->font();
      font.setPointSizeF(points);
      button->setFont(font);
      return button->sizeHint();
    };
    // As tall as the caption needs at the desktop's size: the width decides.
    const int width = needs_at(sized_for).width();
    button->resize(width, needs_at(desktop).height());
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    QFont font = before;
    font.setPointSizeF(desktop);
    QApplication::setFont(font);

    new ButtonCaptionsFit(&window, {button});
    const double fitted = button->font().pointSizeF();
    const QSize needed = button->sizeHint();
    QVERIFY2(needed.width() <= button->width() && needed.height() <= button->height(),
             qPrintable(QString("at %1 pt the caption needs %2 x %3 px of %4 x %5")
                            .arg(fitted)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(button->width())
                            .arg(button->height())));
    // Half a point larger no longer fits, unless the desktop's size did.
    if (fitted < desktop) {
      const QSize larger = needs_at(fitted + 0.5);
      QVERIFY2(larger.width() > button->width() || larger.height() > button->height(),
               qPrintable(QString("shrunk to %1 pt, yet the caption fits at %2 pt")
                              .arg(fitted)
                              .arg(fitted + 0.5)));
    }
  }

  void pictureTakesItsPicturesSize() {
    QCOMPARE(Control(form_.get(), "Picture1")->size(), QSize(155, 191));
    DecorativePicture picture;
    picture.resize(400, 50);
    picture.setGeometry(0, 0, 30, 30);
    QCOMPARE(picture.size(), QSize(155, 191));
  }

  // The picture is the drawing itself at any scale: at one device pixel per
  // pixel the window shows pixels made when it was built, at any other scale
  // it replays Qt SVG's paint commands recorded then; either way exactly
  // what Qt SVG draws there, so never a blurred enlargement and never a
  // stale copy. Shown in the window at 1x (on the screen's own backing
  // store) and rendered alone at each scale.
  void pictureIsTheDrawingAtAnyScale_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x, the pixels made at build time") << 1.0;
    QTest::newRow("1.25x, replayed") << 1.25;
    QTest::newRow("1.5x, replayed") << 1.5;
    QTest::newRow("2x, replayed") << 2.0;
    QTest::newRow("3x, replayed") << 3.0;
  }
  void pictureIsTheDrawingAtAnyScale() {
#ifndef TOVRIN_EXPECTED_DRAWING
    QSKIP(
        "no Qt SVG to draw what is expected on this platform (Windows); the same "
        "recording is checked against it where there is");
#else
    QFETCH(qreal, scale);
    const QSize size(155, 191);
    const QImage expected = DrawnOnWhite(size, scale, [&](QPainter* painter) {
      QSvgRenderer drawing(QStringLiteral(":/expected/dancing_couple.svg"));
      tovrin::ui::DrawDancingCouple(painter, &drawing, QRectF(QPointF(0, 0), size));
    });
    DecorativePicture picture;
    const QImage shown =
        DrawnOnWhite(size, scale, [&](QPainter* painter) { picture.render(painter); });
    QCOMPARE(shown, expected);
    if (scale == 1.0) {
      const QImage in_window =
          form_->grab(GeometryOf("Picture1")).toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(in_window, expected);
    }
#endif
  }

  void pictureIsColouredInsideAndBlackAround() {
    const QImage shot = form_->grab().toImage();
    const QRect picture = GeometryOf("Picture1");
    const auto coloured = [](QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) >= 48; };
    const int inside = CountPixels(shot, picture, coloured);
    QVERIFY2(inside > picture.width() * picture.height() / 6, qPrintable(QString::number(inside)));
    // Nothing of the drawing spills out: a ring around it is the bare ground.
    const QRect ring = picture.adjusted(-12, -12, 12, 12);
    for (int y = ring.top(); y <= ring.bottom(); ++y)
      for (int x = ring.left(); x <= ring.right(); ++x)
        if (!picture.contains(x, y)) QCOMPARE(shot.pixel(x, y), qRgb(0, 0, 0));
  }

  // The drawing's contours are black shapes meant to vanish into the ground.
  // Drawn on anything but pure black, or in a dark grey, they would show as a
  // band of dark pixels with no bright colour beside them; anti-aliasing
  // alone leaves dark pixels only right next to a coloured shape.
  void noOutlineStandsOutOnTheGround() {
    const QImage shot = form_->grab(GeometryOf("Picture1")).toImage();
    const auto brightness = [&](int x, int y) {
      const QRgb p = shot.pixel(x, y);
      return std::max({qRed(p), qGreen(p), qBlue(p)});
    };
    int halo = 0;
    for (int y = 1; y < shot.height() - 1; ++y) {
      for (int x = 1; x < shot.width() - 1; ++x) {
        const int b = brightness(x, y);
        if (b == 0 || b >= 48) continue;
        bool beside_colour = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) beside_colour |= brightness(x + dx, y + dy) >= 48;
        halo += !beside_colour;
      }
    }
    QCOMPARE(halo, 0);
    // The picture's corners are the window's own black.
    for (QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                          QPoint(shot.width() - 1, shot.height() - 1)})
      QCOMPARE(shot.pixel(corner), qRgb(0, 0, 0));
  }

  // The total is drawn on its fixed grey in a colour that reads on it,
  // whatever the desktop's palette: measured on the pixels drawn.
  void totalReadsUnderAnyPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }

  void totalReadsUnderAnyPalette() {
    QFETCH(bool, dark);
    form_.reset();
    const PaletteForScope palette(dark);
    auto form = std::make_unique<Form1>();
    const bool shown = ShowAndActivate(form.get());
    Control<QLabel>(form.get(), "lblTotalCost")->setText("-1.234568E+07");
    const QRect total = Control(form.get(), "lblTotalCost")->geometry();
    const QImage shot = form->grab(total.adjusted(4, 4, -4, -4)).toImage();
    QVERIFY(shown);

    const QColor ground(shot.pixel(shot.width() - 1, shot.height() - 1));
    QCOMPARE(ground, QColor(192, 192, 192));
    double best = 1.0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) best = std::max(best, Contrast(QColor(shot.pixel(x, y)), ground));
    QVERIFY2(best >= 4.5, qPrintable(QString("contrast %1:1").arg(best)));
  }

  // The picture's focus frame: in the highlight colour where that shows on
  // the black ground (3:1 at least), white where a dark theme's highlight
  // would not; two pixels wide on all four edges, inside the picture.
  void pictureFocusFrame_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("default highlight") << false << QColor();  // the palette's own
    QTest::newRow("dark theme's highlight, too dark on black") << true << QColor(Qt::white);
  }
  void pictureFocusFrame() {
    QFETCH(bool, dark);
    QFETCH(QColor, frame);
    form_.reset();
    const PaletteForScope palette(dark);
    auto form = std::make_unique<Form1>();
    const bool shown = ShowAndActivate(form.get());
    const QColor highlight = form->palette().color(QPalette::Active, QPalette::Highlight);
    auto* picture = Control(form.get(), "Picture1");
    picture->setFocus(Qt::TabFocusReason);
    const QImage shot = picture->grab().toImage();
    QVERIFY(shown);
    if (!frame.isValid()) {
      frame = highlight;
      QVERIFY2(Contrast(frame, Qt::black) >= 3.0, "the default highlight shows on black");
    }

    const int w = shot.width(), h = shot.height();
    // Pixels along one edge where both of its two outermost lines are the
    // frame's colour; a dashed frame covers about half.
    const auto framed = [&](auto pixel_at, int length) {
      int count = 0;
      for (int i = 0; i < length; ++i)
        count += QColor(pixel_at(i, 0)) == frame && QColor(pixel_at(i, 1)) == frame;
      return count;
    };
    const int top = framed([&](int i, int d) { return shot.pixel(i, d); }, w);
    const int bottom = framed([&](int i, int d) { return shot.pixel(i, h - 1 - d); }, w);
    const int left = framed([&](int i, int d) { return shot.pixel(d, i); }, h);
    const int right = framed([&](int i, int d) { return shot.pixel(w - 1 - d, i); }, h);
    QVERIFY2(top >= w / 4 && bottom >= w / 4 && left >= h / 4 && right >= h / 4,
             qPrintable(QString("framed pixels: top %1, bottom %2, left %3, right %4")
                            .arg(top).arg(bottom).arg(left).arg(right)));
  }

  // The captions and the total use the face compiled into the program, so
  // the layout does not depend on the machine's fonts (the suite also runs
  // with only DejaVu installed).
  void bundledFaceIsUsed_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "lblTotalCost"})
      QTest::newRow(name) << name;
  }

  void bundledFaceIsUsed() {
    QFETCH(QString, name);
    QCOMPARE(QFontInfo(Control(form_.get(), name)->font()).family(), QString("PT Sans Narrow"));
  }

  // Where the focus is shows, from the first frame on: the control looks
  // different with the focus than without it.
  void focusCueIsVisible_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Calculate at start") << "cmdCalculate" << "";
    QTest::newRow("Reset after Calculate") << "cmdReset" << "space";
    QTest::newRow("Reset after a click on Calculate") << "cmdReset" << "click";
    QTest::newRow("picture") << "Picture1" << "shift+tab";
  }

  void focusCueIsVisible() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    if (keys == "space") Press(form_.get(), Qt::Key_Space);
    if (keys == "shift+tab") Press(form_.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    if (keys == "click") QTest::mouseClick(Control(form_.get(), "cmdCalculate"), Qt::LeftButton);
    QCOMPARE(Focused(), control);
    auto* widget = Control(form_.get(), control);
    const QImage focused = widget->grab().toImage();
    Control(form_.get(), "txtDinner")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(Focused(), QString("txtDinner"));
    const QImage unfocused = widget->grab().toImage();
    const qsizetype differing = DifferingPixels(focused, unfocused).size();
    QVERIFY2(differing >= 20, qPrintable(QString("%1 pixels differ").arg(differing)));
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
