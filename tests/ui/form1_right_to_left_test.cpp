// The window under a right-to-left language: every control at its mirrored
// place, Tab in reading order, boxes that read from the right while the
// amounts in them stay the numbers they were typed as, and a mark under
// exactly what did not count, wherever the text's directions put it.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <limits>

#include "driver_pixels.h"
#include "driver_x_keys.h"
#include "form1_controls.h"
#include "form1_driver.h"

namespace {

// The window at its first start in the given direction.
std::unique_ptr<Form1> WindowIn(Qt::LayoutDirection direction) {
  const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(direction);
  auto form = std::make_unique<Form1>();
  QGuiApplication::setLayoutDirection(before);
  return form;
}

}  // namespace

class Form1RightToLeftTest : public WindowTest {
  Q_OBJECT

 private slots:
  // Every window this test starts reads from the right, as the language's
  // translation makes it.
  void initTestCase() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
  void cleanupTestCase() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

  void everyControlTakesItsMirroredPlace_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kControls) QTest::newRow(qPrintable(name)) << name;
  }
  void everyControlTakesItsMirroredPlace() {
    QFETCH(QString, name);
    const auto left_to_right = WindowIn(Qt::LeftToRight);
    const QRect ltr = Control(left_to_right.get(), name)->geometry();
    const QRect rtl = Control(form_.get(), name)->geometry();
    QCOMPARE(form_->width(), left_to_right->width());
    QCOMPARE(rtl, QRect(form_->width() - ltr.x() - ltr.width(), ltr.y(), ltr.width(),
                        ltr.height()));
  }

  void tabFollowsReadingOrder() {
    QCOMPARE(Focused(), kTabCycle.front());
    QStringList walked{Focused()};
    for (qsizetype i = 1; i < kTabCycle.size(); ++i) {
      Press(form_.get(), Qt::Key_Tab);
      walked << Focused();
    }
    QCOMPARE(walked, kTabCycle);
  }

  // The first letter with a direction decides a box's direction; an amount
  // has none, so it reads left to right as typed, in the box's right edge.
  void boxDirectionFollowsItsText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("empty") << "" << Qt::RightToLeft;
    QTest::newRow("a negative amount") << "-5" << Qt::LeftToRight;
    QTest::newRow("an amount with a period") << "12.50" << Qt::LeftToRight;
    QTest::newRow("Arabic-Indic digits")
        << QString::fromUtf8("\u0663\u0660") << Qt::LeftToRight;
    QTest::newRow("an amount, then Arabic")
        << QString::fromUtf8("30 \u0631\u064A\u0627\u0644") << Qt::RightToLeft;
    QTest::newRow("Hebrew first") << QString::fromUtf8("\u05E9 5") << Qt::RightToLeft;
    QTest::newRow("Latin first") << "USD 5" << Qt::LeftToRight;
  }
  void boxDirectionFollowsItsText() {
    QFETCH(QString, typed);
    QFETCH(Qt::LayoutDirection, direction);
    auto* box = Control<QLineEdit>(form_.get(), "txtTickets");
    // Pasted, as text in another script comes from an input method or a copy.
    box->setFocus();
    QApplication::clipboard()->setText(typed);
    if (!typed.isEmpty()) Press(form_.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), typed);
    QCOMPARE(box->layoutDirection(), direction);
    // Either way the text keeps to the box's right edge.
    const Qt::Alignment shown =
        QStyle::visualAlignment(box->layoutDirection(), box->alignment());
    QVERIFY(shown.testFlag(Qt::AlignRight) && !shown.testFlag(Qt::AlignLeft));
  }

  // The total reads from the right edge too, as the boxes do.
  void totalKeepsToTheRightEdge() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    const QImage image = total->grab().toImage();
    const QRect inside = total->contentsRect();
    int text_left = image.width(), text_right = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      for (int x = inside.left(); x <= inside.right(); ++x) {
        if (qGray(image.pixel(x, y)) < 96) {
          text_left = std::min(text_left, x);
          text_right = std::max(text_right, x);
        }
      }
    }
    QVERIFY2(text_right >= 0, "no text in the total");
    QVERIFY2(inside.right() - text_right < text_left - inside.left(),
             qPrintable(QString("the text runs from x=%1 to %2 inside %3 to %4")
                            .arg(text_left)
                            .arg(text_right)
                            .arg(inside.left())
                            .arg(inside.right())));
  }

  // The mark lies under what did not count, as the screen shows it: in a
  // right-to-left line the words after a number stand to its left.
  void markUnderlinesExactlyWhatDidNotCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("total");
    QTest::newRow("Arabic after the number")
        << QString::fromUtf8("\u0663\u0660 \u0631\u064A\u0627\u0644") << 3 << "30";
    QTest::newRow("Hebrew after the number")
        << QString::fromUtf8("30 \u05E9\u05E7\u05DC") << 3 << "30";
    QTest::newRow("a comma, left to right") << "20,50" << 2 << "20";
  }
  void markUnderlinesExactlyWhatDidNotCount() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QString, total);
    auto* box = Control<QLineEdit>(form_.get(), "txtTickets");
    box->setText(text);
    const QImage unmarked = box->grab().toImage();
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), total);
    const QImage marked = box->grab().toImage();
    const QList<QPoint> changed = DifferingPixels(unmarked, marked);
    QVERIFY(!changed.isEmpty());
    // The characters that did not count, from the box's own measure of
    // where the caret stands on either side of each.
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    const auto caret_x = [&](int position) {
      box->setCursorPosition(position);
      return qRound(
          QRectF(box->inputMethodQuery(Qt::ImCursorRectangle).toRect()).center().x());
    };
    for (int i = from; i <= text.size(); ++i) {
      left = std::min(left, caret_x(i));
      right = std::max(right, caret_x(i));
    }
    int marked_left = std::numeric_limits<int>::max(),
        marked_right = std::numeric_limits<int>::min();
    for (const QPoint& p : changed) {
      marked_left = std::min(marked_left, p.x());
      marked_right = std::max(marked_right, p.x());
    }
    QVERIFY2(qAbs(marked_left - left) <= 1 && qAbs(marked_right - (right - 1)) <= 1,
             qPrintable(
                 QString("marked from x=%1 to %2; what did not count lies from %3 to %4")
                     .arg(marked_left)
                     .arg(marked_right)
                     .arg(left)
                     .arg(right - 1)));
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1RightToLeftTest)
#include "form1_right_to_left_test.moc"
