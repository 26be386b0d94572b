// What each box counted, shown after Calculate. Runs in English number
// settings and in a comma locale (CTest sets TOVRIN_EXPECTED_SEPARATOR
// there), where the comma is a decimal mark: "150,50" is read whole.
#include <QAccessible>
#include <QLineEdit>
#include <QScreen>

#include "driver_message_boxes.h"
#include "driver_pixels.h"
#include "driver_x_keys.h"
#include "form1_driver.h"

namespace {

// The smallest rectangle holding all the points; empty for none.
QRect BoundsOf(const QList<QPoint>& points) {
  QRect bounds;
  for (const QPoint& p : points) bounds |= QRect(p, QSize(1, 1));
  return bounds;
}

// Where the caret would stand before a character of the box: the box's own
// measure of its text, which allows for its margins and scrolling.
int CaretX(QLineEdit* box, int position) {
  box->setCursorPosition(position);
  return qRound(QRectF(box->inputMethodQuery(Qt::ImCursorRectangle).toRect()).center().x());
}

// Where the mark drawn on the box begins, as a person sees it: the position
// of the character it begins under, given a grab of the box from before
// Calculate; -1 where nothing is drawn, -2 where it begins under no
// character.
int MarkDrawnFrom(QLineEdit* box, const QImage& unmarked) {
  const QRect changed = BoundsOf(DifferingPixels(unmarked, box->grab().toImage()));
  if (changed.isEmpty()) return -1;
  const int kept = box->cursorPosition();
  int from = -2;
  for (int position = 0; position <= box->text().size() && from == -2; ++position) {
    if (qAbs(CaretX(box, position) - changed.left()) <= 1) from = position;
  }
  box->setCursorPosition(kept);
  if (from == -2) qWarning("the mark begins at x=%d, under no character", changed.left());
  return from;
}

}  // namespace

class Form1CountedTest : public WindowTest {
  Q_OBJECT

  EntryBox* Tickets() const { return Control<EntryBox>(form_.get(), "txtTickets"); }

 private slots:
  // A box read only in part is marked, and its tool tip and accessible
  // description say what counted, written as the total is; a box read
  // whole is not.
  void whatEachBoxCounted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counted");  // empty: read whole, not marked
    QTest::addColumn<int>("from");         // the first character that did not count
    // A comma is a decimal mark where the regional settings write one, and
    // ends the number where they write a period. A number has one mark.
    const bool comma = Separator() == ",";
    QTest::newRow("comma, two decimals") << "150,50" << (comma ? "" : "150") << (comma ? -1 : 3);
    QTest::newRow("comma after a one") << "1,200" << (comma ? "" : "1") << (comma ? -1 : 1);
    QTest::newRow("a second mark") << "1.000,50" << "1" << 5;
    QTest::newRow("a semicolon") << "20;50" << "20" << 2;
    QTest::newRow("text after the number") << "12.5 dollars" << "12{separator}5" << 5;
    QTest::newRow("currency sign first") << "$5" << "0" << 0;
    QTest::newRow("hex prefix alone") << "&H" << "0" << 0;
    QTest::newRow("exponent letter alone") << "1e" << "1" << 1;
    // Characters of several bytes before the mark: it is placed by character.
    QTest::newRow("French grouping, then a comma")
        << QString::fromUtf8("1\u202F234,5") << (comma ? "" : "1234") << (comma ? -1 : 5);
    QTest::newRow("a mark copied from a chat, then a comma")
        << QString::fromUtf8("\u200E45,5") << (comma ? "" : "45") << (comma ? -1 : 3);
    QTest::newRow("a mark copied from a chat, then a semicolon")
        << QString::fromUtf8("\u200E45;5") << "45" << 3;
    QTest::newRow("empty") << "" << "" << -1;
    QTest::newRow("blanks only") << "   " << "" << -1;
    QTest::newRow("grouped with a blank") << "1 200" << "" << -1;
    QTest::newRow("hex") << "&H1F" << "" << -1;
    QTest::newRow("blanks around") << " 45 " << "" << -1;
    QTest::newRow("exponent") << "2.5e2" << "" << -1;
  }
  void whatEachBoxCounted() {
    QFETCH(QString, text);
    QFETCH(QString, counted);
    QFETCH(int, from);
    counted.replace("{separator}", Separator());
    // Another box read in part with an amount of its own, so that neither
    // the total nor the other box's amount can pass for this one's.
    Control<QLineEdit>(form_.get(), "txtDinner")->setText("7 more");
    Tickets()->setText(text);
    const QImage unmarked = Tickets()->grab().toImage();
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Tickets()->text(), text);  // never rewritten
    QCOMPARE(IsMarked(Tickets()), !counted.isEmpty());
    QCOMPARE(MarkDrawnFrom(Tickets(), unmarked), from);
    if (counted.isEmpty()) {
      QCOMPARE(Tickets()->toolTip(), QString("Cost of Tickets"));
      QCOMPARE(DescriptionOf(Tickets()), QString("Cost of Tickets"));  // Qt falls back to the tip
    } else {
      QCOMPARE(Tickets()->toolTip(), "Cost of Tickets\nCounted as " + counted);
      QCOMPARE(DescriptionOf(Tickets()), "Counted as " + counted);
    }
    QCOMPARE(DescriptionOf(Control(form_.get(), "txtDinner")), QString("Counted as 7"));
    QVERIFY(!IsMarked(Control<EntryBox>(form_.get(), "txtTransportation")));
  }

  // The underline starts exactly under the first character that did not
  // count and ends under the last, wherever that character stands.
  void markUnderlinesExactlyWhatDidNotCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::newRow("a semicolon") << "20;50" << 2;
    QTest::newRow("a second mark") << "12.5,5" << 4;
    QTest::newRow("words after the number") << "30 dollars" << 3;
    QTest::newRow("after a narrow no-break space") << QString::fromUtf8("1\u202F234;5") << 5;
  }
  void markUnderlinesExactlyWhatDidNotCount() {
    QFETCH(QString, text);
    QFETCH(int, from);
    Tickets()->setText(text);
    const QImage unmarked = Tickets()->grab().toImage();
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    const QImage marked = Tickets()->grab().toImage();
    const QRect changed = BoundsOf(DifferingPixels(unmarked, marked));
    QVERIFY(!changed.isEmpty());
    const int start = CaretX(Tickets(), from);
    const int end = CaretX(Tickets(), static_cast<int>(text.size()));
    QVERIFY2(qAbs(changed.left() - start) <= 1,
             qPrintable(QString("the mark starts at x=%1, the character at x=%2")
                            .arg(changed.left())
                            .arg(start)));
    QVERIFY2(qAbs(changed.right() - (end - 1)) <= 1,
             qPrintable(QString("the mark ends at x=%1, the text at x=%2")
                            .arg(changed.right())
                            .arg(end)));
  }

  // The mark is on the screen as soon as Calculate has run, with nothing
  // else repainting the box: the focus goes from Calculate to Reset, never
  // through the box. Read back from the X server, not drawn afresh.
  void markShowsOnTheScreenAtOnce() {
    Tickets()->setText("20;50");
    QCOMPARE(Focused(), QString("cmdCalculate"));
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QVERIFY(IsMarked(Tickets()));
    const QImage drawn = Tickets()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(Tickets()->mapTo(form_.get(), QPoint(0, 0)), Tickets()->size());
    const auto on_screen = [&] {
      return form_->screen()
          ->grabWindow(form_->winId(), place.x(), place.y(), place.width(), place.height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
    };
    QTRY_COMPARE(on_screen(), drawn);
  }

  // The mark underlines the characters that did not count, in a colour
  // that stands out at 3:1 at least from the box's ground, light or dark.
  void markStandsOutUnderAnyPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }
  void markStandsOutUnderAnyPalette() {
    QFETCH(bool, dark);
    form_.reset();
    const PaletteForScope palette(dark);
    form_ = std::make_unique<Form1>();
    const bool shown = ShowAndActivate(form_.get());
    const QColor ground = Tickets()->palette().color(QPalette::Base);
    Tickets()->setText("20;50");
    Control(form_.get(), "txtDinner")->setFocus();
    const QImage unmarked = Tickets()->grab().toImage();
    if (shown) Press(form_.get(), Qt::Key_C, Qt::AltModifier);
    Control(form_.get(), "cmdReset")->clearFocus();
    Control(form_.get(), "txtDinner")->setFocus();
    const QImage marked = Tickets()->grab().toImage();
    QVERIFY(shown);
    QVERIFY(IsMarked(Tickets()));

    const QList<QPoint> changed = DifferingPixels(unmarked, marked);
    QVERIFY2(changed.size() >= 6, qPrintable(QString("%1 pixels changed").arg(changed.size())));
    // Under ";50" only: right of where "20" ends.
    Tickets()->end(false);
    const int caret_x =
        qRound(QRectF(Tickets()->inputMethodQuery(Qt::ImCursorRectangle).toRect()).center().x());
    const int counted_end = caret_x -
                            QFontMetrics(Tickets()->font()).horizontalAdvance("20;50") +
                            QFontMetrics(Tickets()->font()).horizontalAdvance("20");
    for (const QPoint& p : changed) {
      QVERIFY2(p.x() >= counted_end - 1, qPrintable(QString("x=%1, counted part ends at %2").arg(p.x()).arg(counted_end)));
      const double contrast = Contrast(QColor(marked.pixel(p)), ground);
      QVERIFY2(contrast >= 3.0, qPrintable(QString("contrast %1:1").arg(contrast)));
    }
  }

  void markGoesOnTypingAndOnReset() {
    TypeInto(form_.get(), "txtTickets", "20;50");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QVERIFY(IsMarked(Tickets()));
    TypeInto(form_.get(), "txtTickets", "0");
    QVERIFY(!IsMarked(Tickets()));
    QCOMPARE(Tickets()->toolTip(), QString("Cost of Tickets"));
    // A screen reader no longer hears what the mended text counted.
    QCOMPARE(Tickets()->accessibleDescription(), QString());
    QCOMPARE(DescriptionOf(Tickets()), QString("Cost of Tickets"));

    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QVERIFY(IsMarked(Tickets()));
    QVERIFY(PressOnServer(form_.get(), "alt+r"));
    QVERIFY(!IsMarked(Tickets()));
    QCOMPARE(Tickets()->accessibleDescription(), QString());
    // An overflow leaves the marks as they were.
    TypeInto(form_.get(), "txtTickets", "20;50");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    TypeInto(form_.get(), "txtFlowers", "1e39");
    MessageBoxAnswer answer;
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QTRY_VERIFY(!answer.said.isEmpty());
    QVERIFY(IsMarked(Tickets()));
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1CountedTest)
#include "form1_counted_test.moc"
