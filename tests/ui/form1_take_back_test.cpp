// Ctrl+Z taking back a Reset: the amounts, the marks and the total come
// back, with the focus on Reset; once anything is typed or calculated, Ctrl+Z
// is a box's own again. Runs in English number settings and in a comma
// locale (CTest sets TOVRIN_EXPECTED_SEPARATOR there).
#include <QAccessible>
#include <QLocale>
#include <QScopeGuard>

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
    const QStringList evening = {"25", "150.50", "20;50", "", "$5"};
    QTest::newRow("Ctrl+Z where Reset leaves the focus") << evening << true << "" << "ctrl+z";
    QTest::newRow("Ctrl+Z after Tab to the next box") << evening << true << "Tab" << "ctrl+z";
    QTest::newRow("Ctrl+Z after Shift+Tab to the picture") << evening << true << "shift+Tab" << "ctrl+z";
    QTest::newRow("the keyboard's Undo key") << evening << true << "" << "Undo";
    // Enter pressed twice, or Alt+R again: the second Reset clears nothing,
    // and the evening the first one cleared is still the one to come back.
    QTest::newRow("Ctrl+Z after a second Reset") << evening << true << "alt+r" << "ctrl+z";
    // Amounts in the first boxes only, Reset twice before any total.
    QTest::newRow("Reset twice before any Calculate, the last box empty")
        << QStringList{"25", "150.50", "20;50", "", ""} << false << "alt+r" << "ctrl+z";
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
    QCOMPARE(IsMarked(Tickets()), calculated);
    QCOMPARE(IsMarked(Control<EntryBox>(form_.get(), "txtDinner")), calculated);
    QCOMPARE(Focused(), QString("cmdReset"));
    // A screen reader hears the total that came back, as after Calculate.
    QCOMPARE(DescriptionOf(Control(form_.get(), "cmdReset")),
             calculated ? "Total Cost " + total : QString("Reset"));

    // A second undo changes nothing more.
    QVERIFY(PressOnServer(form_.get(), qPrintable(undo)));
    QCOMPARE(Texts(), amounts);
    QCOMPARE(Total(), total);
  }

  // Taking back a Reset changes no text by a byte, where the window shows
  // numbers in other digits too: the boxes as typed, the marks and the total
  // as the core wrote them (ASCII digits and the desktop's separator), and
  // what the user sees of them.
  void undoRestoresEveryTextByteForByte_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("written");  // the total as the core writes it
    QTest::addColumn<QString>("shown");
    // 19.5 in Arabic-Indic digits, 30 and an Arabic percent sign, "10 dollars".
    const QStringList arabic = {QString::fromUtf8("\u0661\u0669.\u0665"),
                                QString::fromUtf8("\u0663\u0660\u066A"), "", "10 dollars",
                                ""};
    QTest::newRow("Egyptian") << "ar_EG" << arabic << QString::fromUtf8("59\u066B5")
                              << QString::fromUtf8("\u0665\u0669\u066B\u0665");
    QTest::newRow("Persian") << "fa_IR" << arabic << QString::fromUtf8("59\u066B5")
                             << QString::fromUtf8("\u06F5\u06F9\u066B\u06F5");
    QTest::newRow("Chakma, digits beyond the first plane")
        << "ccp_BD" << QStringList{"19.5", "30%", "", "10 dollars", ""} << "59.5"
        << QString::fromUtf8("\U0001113B\U0001113F.\U0001113B");
  }
  void undoRestoresEveryTextByteForByte() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, amounts);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    const auto restore =
        qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(desktop));
    StartWindow();
    for (int i = 0; i < amounts.size(); ++i)
      Control<QLineEdit>(form_.get(), kBoxes[i])->setText(amounts[i]);
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), shown);
    QCOMPARE(QString::fromStdString(form_->GetTotalCaption()), written);
    // Everything the window holds, as the core and the user see it.
    const auto everything = [this] {
      QStringList texts;
      for (const tovrin::CostItem item : tovrin::kCostItems) {
        texts << QString::fromStdString(form_->GetText(item));
        const std::optional<tovrin::PartlyCounted> counted = form_->GetCounted(item);
        texts << (counted ? QString::number(counted->used) + ' ' +
                                QString::fromStdString(counted->counted_as)
                          : QString("whole"));
        texts << Control(form_.get(), kBoxes[static_cast<int>(tovrin::IndexOf(item))])
                     ->accessibleDescription();
      }
      return texts << QString::fromStdString(form_->GetTotalCaption()) << Total()
                   << DescriptionOf(Control(form_.get(), "cmdReset"));
    };
    const QStringList before = everything();
    QVERIFY(form_->GetCounted(tovrin::CostItem::Clothing).has_value());
    QVERIFY(form_->GetCounted(tovrin::CostItem::Flowers).has_value());

    QVERIFY(PressOnServer(form_.get(), "Return"));  // Reset has the focus
    QCOMPARE(Total(), QString());
    QVERIFY(PressOnServer(form_.get(), "ctrl+z"));
    QCOMPARE(everything(), before);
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
