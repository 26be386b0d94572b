// Runs in a named locale (CTest sets LC_ALL and friends, and
// TOVRIN_EXPECTED_TOTAL to 12.5 as the desktop's regional settings write it
// there): the total is shown with that separator and in those digits, while
// what the user types is still read with a period. Where the locale also
// sets the window's language (Windows), Calculate's access key is that
// language's.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <clocale>

#include "driver_x_keys.h"
#include "form1_driver.h"

// The desktop's regional settings as Qt knows them, for as long as it lives.
struct DefaultLocale {
  QLocale before;
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(before); }
};

class Form1LocaleTest : public QObject {
  Q_OBJECT

  // 10.25 and 2.25 added up in a fresh window, as shown.
  static QString TotalShown() {
    auto form = std::make_unique<Form1>();
    if (!ShowAndActivate(form.get())) return QStringLiteral("(window not active)");
    TypeInto(form.get(), "txtTransportation", "10.25");
    TypeInto(form.get(), "txtDinner", "2.25");
    if (!PressOnServer(form.get(), AccessChord(form.get(), "cmdCalculate").constData()))
      return QStringLiteral("(Calculate's access key not delivered)");
    return Control<QLabel>(form.get(), "lblTotalCost")->text();
  }

 private slots:
  void totalUsesTheRegionalSeparatorAndDigits() {
    const QString expected = qEnvironmentVariable("TOVRIN_EXPECTED_TOTAL");
    QVERIFY2(!expected.isEmpty(), "run through CTest, which names the expected total");
    QCOMPARE(TotalShown(), expected);
  }

  // The desktop's regional settings, as Qt knows them, decide; not the C
  // library's locale, which can differ (a locale Qt knows that the C library
  // has not installed, or settings a desktop hands to Qt alone).
  void desktopSettingsWinOverTheCLibrary_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("total");
    QTest::newRow("German desktop") << "de_DE" << "12,5";
    QTest::newRow("English desktop") << "en_US" << "12.5";
    QTest::newRow("Afghan desktop") << "ps_AF" << QString::fromUtf8("\u06F1\u06F2\u066B\u06F5");
    QTest::newRow("Egyptian desktop") << "ar_EG" << QString::fromUtf8("\u0661\u0662\u066B\u0665");
    QTest::newRow("Moroccan desktop, Western digits")
        << "ar_MA" << "12,5";
    QTest::newRow("Bangladeshi desktop, own digits, period")
        << "bn_BD" << QString::fromUtf8("\u09E7\u09E8.\u09EB");
  }
  void desktopSettingsWinOverTheCLibrary() {
    QFETCH(QString, desktop);
    QFETCH(QString, total);
    const QLocale before;
    QLocale::setDefault(QLocale(desktop));
    const QString shown = TotalShown();
    QLocale::setDefault(before);
    QCOMPARE(shown, total);
  }

  // Each of the ten digits is written in the user's script, the nine too,
  // also where the script's zero lies beyond the first plane and Qt gives
  // it as two UTF-16 units (Chakma, Adlam); and so is the note on a box
  // read in part.
  void everyDigitInTheUsersScript_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Egyptian, a nine")
        << "ar_EG"
        << "19.5" << QString::fromUtf8("\u0661\u0669\u066B\u0665");
    QTest::newRow("Egyptian, zero to seven")
        << "ar_EG"
        << "0.1234567"
        << QString::fromUtf8("\u0660\u066B\u0661\u0662\u0663\u0664\u0665\u0666\u0667");
    QTest::newRow("Egyptian, eight and nine")
        << "ar_EG"
        << "98" << QString::fromUtf8("\u0669\u0668");
    QTest::newRow("Persian, a nine")
        << "fa_IR"
        << "19.5" << QString::fromUtf8("\u06F1\u06F9\u066B\u06F5");
    QTest::newRow("Chakma, zero beyond the first plane")
        << "ccp_BD"
        << "1092.5"
        << QString::fromUtf8("\U00011137\U00011136\U0001113F\U00011138.\U0001113B");
    QTest::newRow("Adlam, zero beyond the first plane")
        << "ff_Adlm_GN"
        << "1092.5"
        << QString::fromUtf8("\U0001E951\U0001E950\U0001E959\U0001E952.\U0001E955");
  }
  void everyDigitInTheUsersScript() {
    QFETCH(QString, desktop);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const DefaultLocale user{QLocale(desktop)};
    auto form = std::make_unique<Form1>();
    QVERIFY(ShowAndActivate(form.get()));
    TypeInto(form.get(), "txtTransportation", typed + " x");
    QVERIFY(
        PressOnServer(form.get(), AccessChord(form.get(), "cmdCalculate").constData()));
    QCOMPARE(Control<QLabel>(form.get(), "lblTotalCost")->text(), shown);
    QCOMPARE(Control(form.get(), "txtTransportation")->accessibleDescription(),
             "Counted as " + shown);
  }

  // Every number the window shows is in the user's digits: the total, its
  // copy, its spoken form, and the note on a box read in part. And what it
  // shows reads back as the same number when pasted into a box.
  void everyNumberShownIsInTheUsersDigits() {
    const DefaultLocale egyptian{QLocale(QStringLiteral("ar_EG"))};
    auto form = std::make_unique<Form1>();
    QVERIFY(ShowAndActivate(form.get()));
    TypeInto(form.get(), "txtTransportation", "10.25 x");
    TypeInto(form.get(), "txtDinner", "2.25");
    QVERIFY(
        PressOnServer(form.get(), AccessChord(form.get(), "cmdCalculate").constData()));
    const QString twelve_and_a_half = QString::fromUtf8("\u0661\u0662\u066B\u0665");
    QCOMPARE(Control<QLabel>(form.get(), "lblTotalCost")->text(), twelve_and_a_half);
    QVERIFY2(Control(form.get(), "cmdReset")->accessibleDescription().endsWith(twelve_and_a_half),
             qPrintable(Control(form.get(), "cmdReset")->accessibleDescription()));
    QCOMPARE(Control(form.get(), "txtTransportation")->accessibleDescription(),
             "Counted as " + QString::fromUtf8("\u0661\u0660\u066B\u0662\u0665"));
    auto* total = Control<QLabel>(form.get(), "lblTotalCost");
    total->setSelection(0, static_cast<int>(total->text().size()));
    QApplication::clipboard()->clear();
    Press(form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), twelve_and_a_half);
    // Pasted back, the digits count; the Arabic separator, like a comma,
    // ends the number.
    Control<QLineEdit>(form.get(), "txtTickets")->setText(QApplication::clipboard()->text());
    Control<QLineEdit>(form.get(), "txtTransportation")->clear();
    Control<QLineEdit>(form.get(), "txtDinner")->clear();
    QVERIFY(
        PressOnServer(form.get(), AccessChord(form.get(), "cmdCalculate").constData()));
    QCOMPARE(total->text(), QString::fromUtf8("\u0661\u0662"));
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1LocaleTest)
#include "form1_locale_test.moc"
