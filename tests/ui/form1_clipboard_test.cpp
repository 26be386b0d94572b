// Copying the total: selected with the mouse or its menu, copied with the
// menu or Ctrl+C, wherever the focus is.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QWindow>

#include "driver_menus.h"
#include "driver_x_keys.h"
#include "form1_controls.h"
#include "form1_driver.h"

class Form1ClipboardTest : public WindowTest {
  Q_OBJECT

 private slots:
  // After Calculate the focus is on Reset. A double click selects "80" in the label without taking
  // the focus, and Ctrl+C pressed on the window still copies it.
  void totalCanBeCopiedWithoutTakingTheFocus() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    QVERIFY(total->textInteractionFlags() & Qt::TextSelectableByMouse);
    QTest::mouseDClick(total, Qt::LeftButton, {}, QPoint(8, 8));  // select the word
    QCOMPARE(total->selectedText(), QString("80"));
    QCOMPARE(Focused(), QString("cmdReset"));
    // The clipboard is cleared so that only this copy can make the comparison pass.
    QApplication::clipboard()->clear();
    Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("80"));
  }

  void totalContextMenu() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    // The returned list holds the menu's enabled actions, Copy and Select All, with their menu
    // letters.
    QCOMPARE(PickFromTotalMenu(form_.get(), "selectAllAction"),
             QStringList({"&Copy", "Select &All"}));
    QCOMPARE(total->selectedText(), QString("80"));
    QApplication::clipboard()->clear();
    // Opened again, the menu copies the selection that Select All left.
    PickFromTotalMenu(form_.get(), "copyAction");
    QCOMPARE(QApplication::clipboard()->text(), QString("80"));
    // Neither pick from the menu moves the focus off Reset.
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  // Ctrl+C copies what is selected where the focus is; where nothing is
  // selected there (a button, a box without a selection), the total's
  // selection, whole or in part; with nothing selected anywhere, nothing,
  // and the clipboard keeps what it had.
  void ctrlCCopiesTheTotalsSelection_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("inTheTotal");  // what is selected there: whole, part, none
    QTest::addColumn<QString>("inTheBox");    // what is done in the focused box first
    QTest::addColumn<QString>("copied");
    QTest::newRow("whole, on Reset") << "cmdReset" << "whole" << "" << "300.75";
    QTest::newRow("whole, in an empty box") << "txtDinner" << "whole" << "" << "300.75";
    QTest::newRow("part, in an empty box") << "txtDinner" << "part" << "" << "00.7";
    QTest::newRow("part, in a box with text") << "txtTickets" << "part" << "" << "00.7";
    QTest::newRow("a box's later selection wins") << "txtDinner" << "whole" << "select" << "150";
    QTest::newRow("a box's selection wins over part") << "txtTickets" << "part" << "select" << "150";
    QTest::newRow("a deselected box does not steal") << "txtTickets" << "whole" << "select, deselect" << "300.75";
    QTest::newRow("Select All in an empty box, then Ctrl+C") << "txtDinner" << "whole" << "ctrl+a" << "300.75";
    QTest::newRow("nothing selected, on Reset") << "cmdReset" << "none" << "" << "before";
    QTest::newRow("nothing selected, in a box with text") << "txtTickets" << "none" << "" << "before";
    QTest::newRow("nothing selected, Select All in an empty box") << "txtDinner" << "none" << "ctrl+a" << "before";
  }
  void ctrlCCopiesTheTotalsSelection() {
    QFETCH(QString, focus);
    QFETCH(QString, inTheTotal);
    QFETCH(QString, inTheBox);
    QFETCH(QString, copied);
    // 25 + 150.50 + 80 + 45.25 = 300.75, in the order of the first four boxes. Dinner stays empty,
    // which the "empty box" rows rely on, while Tickets holds "80" for the "box with text" rows.
    const QStringList amounts = {"25", "150.50", "80", "45.25"};
    for (int i = 0; i < amounts.size(); ++i) TypeInto(form_.get(), kBoxes[i], amounts[i]);
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("300.75"));

    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    QWindow* window = form_->windowHandle();
    const QFontMetrics metrics(total->font());
    // The text starts at the label's contents rectangle plus its indent.
    const int left = total->contentsRect().left() + total->indent();
    // x_after(n) is where the first n characters of the total end, mapped to form coordinates and
    // 8 px down into the label.
    const auto x_after = [&](int chars) {
      return total->mapTo(form_.get(), QPoint(left + metrics.horizontalAdvance(Total().left(chars)), 8));
    };
    // For "300.75", x_after(1) - 1 lies just left of where "3" ends, and x_after(5) + 1 just right
    // of where "300.7" ends. The drag therefore spans characters 1 to 4.
    if (inTheTotal == "part") {  // drag from inside "3" to inside "5": "00.7"
      const QPoint from = x_after(1) - QPoint(1, 0);
      const QPoint to = x_after(5) + QPoint(1, 0);
      QTest::mousePress(window, Qt::LeftButton, {}, from);
      QTest::mouseMove(window, to);
      QTest::mouseRelease(window, Qt::LeftButton, {}, to);
      QCOMPARE(total->selectedText(), QString("00.7"));
    } else if (inTheTotal == "whole") {
      PickFromTotalMenu(form_.get(), "selectAllAction");
      QCOMPARE(total->selectedText(), QString("300.75"));
    } else {
      QVERIFY(!total->hasSelectedText());
    }

    Control(form_.get(), focus)->setFocus(Qt::OtherFocusReason);
    if (inTheBox.startsWith("select")) {
      auto* box = Control<QLineEdit>(form_.get(), focus);
      // Home followed by three Shift+Right selects "150" of "150.50".
      box->setText("150.50");
      Press(form_.get(), Qt::Key_Home);
      for (int i = 0; i < 3; ++i) Press(form_.get(), Qt::Key_Right, Qt::ShiftModifier);
      QCOMPARE(box->selectedText(), QString("150"));
      // End moves the caret and drops the box's selection, so the box has nothing left that could
      // be copied instead of the total's selection.
      if (inTheBox.endsWith("deselect")) Press(form_.get(), Qt::Key_End);
    } else if (inTheBox == "ctrl+a") {
      Press(form_.get(), Qt::Key_A, Qt::ControlModifier);
    }
    // "before" is a marker: rows with nothing selected expect Ctrl+C to leave it in place.
    QApplication::clipboard()->setText("before");
    Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    // Ctrl+C never moves the focus, whichever control holds it.
    QCOMPARE(Focused(), focus);
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1ClipboardTest)
#include "form1_clipboard_test.moc"
