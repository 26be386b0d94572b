// Copying the total: selected with the mouse or its menu, copied with the
// menu or Ctrl+C, wherever the focus is.
#include "form1_driver.h"

class Form1ClipboardTest : public WindowTest {
  Q_OBJECT

 private slots:
  void init() { StartWindow(); }
  void cleanup() { form_.reset(); }

  void totalCanBeCopiedWithoutTakingTheFocus() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    QVERIFY(total->textInteractionFlags() & Qt::TextSelectableByMouse);
    QTest::mouseDClick(total, Qt::LeftButton, {}, QPoint(8, 8));  // select the word
    QCOMPARE(total->selectedText(), QString("80"));
    QCOMPARE(Focused(), QString("cmdReset"));
    QApplication::clipboard()->clear();
    Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("80"));
  }

  void totalContextMenu() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    QCOMPARE(PickFromTotalMenu(form_.get(), "selectAllAction"),
             QStringList({"&Copy", "Select &All"}));
    QCOMPARE(total->selectedText(), QString("80"));
    QApplication::clipboard()->clear();
    PickFromTotalMenu(form_.get(), "copyAction");
    QCOMPARE(QApplication::clipboard()->text(), QString("80"));
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  // Ctrl+C copies the total's selection, whole or in part, while the focus
  // is on a button or in a box with nothing selected; a box's own selection,
  // made later, still wins in that box.
  void ctrlCCopiesTheTotalsSelection_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("copied");
    QTest::newRow("whole, on Reset") << "cmdReset" << false << "300.75";
    QTest::newRow("whole, in an empty box") << "txtDinner" << false << "300.75";
    QTest::newRow("part, in an empty box") << "txtDinner" << true << "00.7";
    QTest::newRow("part, in a box with text") << "txtTickets" << true << "00.7";
  }

  void ctrlCCopiesTheTotalsSelection() {
    QFETCH(QString, focus);
    QFETCH(bool, partial);
    QFETCH(QString, copied);
    const QStringList amounts = {"25", "150.50", "80", "45.25"};
    for (int i = 0; i < amounts.size(); ++i) TypeInto(form_.get(), kBoxes[i], amounts[i]);
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("300.75"));

    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    QWindow* window = form_->windowHandle();
    const QFontMetrics metrics(total->font());
    const int left = total->contentsRect().left() + total->indent();
    const auto x_after = [&](int chars) {
      return total->mapTo(form_.get(), QPoint(left + metrics.horizontalAdvance(Total().left(chars)), 8));
    };
    if (partial) {  // drag from inside "3" to inside "5": "00.7"
      const QPoint from = x_after(1) - QPoint(1, 0);
      const QPoint to = x_after(5) + QPoint(1, 0);
      QTest::mousePress(window, Qt::LeftButton, {}, from);
      QTest::mouseMove(window, to);
      QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    } else {
      PickFromTotalMenu(form_.get(), "selectAllAction");
    }
    QCOMPARE(total->selectedText(), copied);

    Control(form_.get(), focus)->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText("before");
    Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(Focused(), focus);

    // A selection made in a box afterwards is the latest one.
    if (auto* box = qobject_cast<QLineEdit*>(Control(form_.get(), focus))) {
      box->setText("150.50");
      box->setSelection(0, 3);
      Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QApplication::clipboard()->text(), QString("150"));
    }
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1ClipboardTest)
#include "form1_clipboard_test.moc"
