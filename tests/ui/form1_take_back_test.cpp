// Ctrl+Z taking back a Reset: the amounts, the marks and the total come
// back, with the focus on Reset; once anything is typed or calculated, Ctrl+Z
// is a box's own again. Runs in English number settings and in a comma
// locale (CTest sets TOVRIN_EXPECTED_SEPARATOR there).
#include <QAccessible>

#include "driver_x_keys.h"
#include "form1_controls.h"
#include "form1_driver.h"

class Form1TakeBackTest : public WindowTest {
  Q_OBJECT

  EntryBox* Tickets() const { return Control<EntryBox>(form_.get(), "txtTickets"); }

 private slots:
  // Right after Reset, Ctrl+Z (or the Undo key) anywhere in the window brings
  // the evening back, marks and all, with the focus on Reset; once.
  void undoTakesBackAReset_data() {
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<bool>("calculated");  // Calculate before Reset
    QTest::addColumn<QString>("before");   // keys between Reset and the undo
    QTest::addColumn<QString>("undo");
    const QStringList evening = {"25", "150.50", "20,50", "", "$5"};
    QTest::newRow("Ctrl+Z where Reset leaves the focus") << evening << true << "" << "ctrl+z";
    QTest::newRow("Ctrl+Z after Tab to the next box") << evening << true << "Tab" << "ctrl+z";
    QTest::newRow("Ctrl+Z after Shift+Tab to the picture") << evening << true << "shift+Tab" << "ctrl+z";
    QTest::newRow("the keyboard's Undo key") << evening << true << "" << "Undo";
    // Enter pressed twice, or Alt+R again: the second Reset clears nothing,
    // and the evening the first one cleared is still the one to come back.
    QTest::newRow("Ctrl+Z after a second Reset") << evening << true << "alt+r" << "ctrl+z";
    // Amounts in the first boxes only, Reset twice before any total.
    QTest::newRow("Reset twice before any Calculate, the last box empty")
        << QStringList{"25", "150.50", "20,50", "", ""} << false << "alt+r" << "ctrl+z";
  }
  void undoTakesBackAReset() {
    QFETCH(QStringList, amounts);
    QFETCH(bool, calculated);
    QFETCH(QString, before);
    QFETCH(QString, undo);
    for (int i = 0; i < amounts.size(); ++i) TypeInto(form_.get(), kBoxes[i], amounts[i]);
    QString total;
    if (calculated) {
      QVERIFY(PressOnServer(form_.get(), "alt+c"));
      total = Total();
      QCOMPARE(total, "195" + Separator() + "5");
      QVERIFY(PressOnServer(form_.get(), "Return"));  // Reset has the focus
    } else {
      QVERIFY(PressOnServer(form_.get(), "alt+r"));
    }
    QCOMPARE(Texts(), QStringList({"", "", "", "", ""}));
    if (!before.isEmpty()) QVERIFY(PressOnServer(form_.get(), qPrintable(before)));

    QVERIFY(PressOnServer(form_.get(), qPrintable(undo)));
    QCOMPARE(Texts(), amounts);
    QCOMPARE(Total(), total);
    // Marks come back with the total that made them, and only then.
    QCOMPARE(Tickets()->IsMarked(), calculated);
    QCOMPARE(Control<EntryBox>(form_.get(), "txtDinner")->IsMarked(), calculated);
    QCOMPARE(Focused(), QString("cmdReset"));
    // A screen reader hears the total that came back, as after Calculate.
    QCOMPARE(DescriptionOf(Control(form_.get(), "cmdReset")),
             calculated ? "Total Cost " + total : QString("Reset"));

    // A second undo changes nothing more.
    QVERIFY(PressOnServer(form_.get(), qPrintable(undo)));
    QCOMPARE(Texts(), amounts);
    QCOMPARE(Total(), total);
  }

  // Once anything is typed after Reset, Ctrl+Z is the box's own undo again,
  // and never brings back an older evening.
  void undoAfterTypingIsTheBoxsOwn() {
    TypeInto(form_.get(), "txtClothing", "150");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QVERIFY(PressOnServer(form_.get(), "alt+r"));
    TypeInto(form_.get(), "txtTransportation", "7");
    QVERIFY(PressOnServer(form_.get(), "ctrl+z"));
    QCOMPARE(Texts(), QStringList({"", "", "", "", ""}));
    QCOMPARE(Total(), QString());
  }

  // A new total also ends the chance to take back the Reset before it.
  void undoAfterCalculateBringsNothingBack() {
    TypeInto(form_.get(), "txtClothing", "150");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QVERIFY(PressOnServer(form_.get(), "alt+r"));
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("0"));
    QVERIFY(PressOnServer(form_.get(), "ctrl+z"));
    QCOMPARE(Texts(), QStringList({"", "", "", "", ""}));
    QCOMPARE(Total(), QString("0"));
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1TakeBackTest)
#include "form1_take_back_test.moc"
