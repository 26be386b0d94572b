// Runs in a named locale (CTest sets LC_ALL and friends, and
// TOVRIN_EXPECTED_TOTAL to 12.5 as the desktop's regional settings write it
// there): the total is shown with that separator and in those digits, and
// what the user types is read with it, beside the period. Where the locale also
// sets the window's language (Windows), Calculate's access key is that
// language's.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <clocale>

#include "driver_x_keys.h"
#include "form1_driver.h"

namespace {

// The desktop's regional settings as Qt knows them, for as long as it lives.
struct DefaultLocale {
  QLocale before;
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(before); }
};

// Presses Calculate from the keyboard: with Alt and its access key where
// that is a letter of the US layout the server types on, else (the Persian
// window's, whose key is on the Persian layout, which the language tests
// type on) with Enter on the button itself.
bool PressCalculate(QWidget* form) {
  const QByteArray chord = AccessChord(form, "cmdCalculate");
  const bool on_us_layout =
      std::all_of(chord.begin(), chord.end(), [](char c) { return c > 0 && c < 0x7F; });
  if (on_us_layout) return PressOnServer(form, chord.constData());
  Control(form, "cmdCalculate")->setFocus();
  return PressOnServer(form, "Return");
}

// Types `text` into the box a character at a time, each as the key event a
// keyboard layout with that character on a key sends (the Persian layout's
// digit keys send U+06F0 to U+06F9).
void TypeCharacters(QWidget* form, const QString& box, const QString& text) {
  Control<QLineEdit>(form, box)->setFocus();
  for (const QChar c : text) {
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, form->windowHandle(), key, QString(c),
                        Qt::NoModifier);
  }
}

}  // namespace

class Form1LocaleTest : public QObject {
  Q_OBJECT

  // 10.25 and 2.25 added up in a fresh window, as shown.
  static QString TotalShown() {
    auto form = std::make_unique<Form1>();
    if (!ShowAndActivate(form.get())) return QStringLiteral("(window not active)");
    TypeInto(form.get(), "txtTransportation", "10.25");
    TypeInto(form.get(), "txtDinner", "2.25");
    if (!PressCalculate(form.get()))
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
    QVERIFY(PressCalculate(form.get()));
    QCOMPARE(Control<QLabel>(form.get(), "lblTotalCost")->text(), shown);
    // In the window's language, whichever it is.
    QCOMPARE(Control(form.get(), "txtTransportation")->accessibleDescription(),
             QCoreApplication::translate("Amount", "Counted as %1").arg(shown));
  }

  // Every number the window shows is in the user's digits: the total, its
  // copy, its spoken form, and the note on a box read in part. What the user
  // types in those digits counts as it does in ASCII ones (the period a
  // decimal mark there too), and what the window shows reads back as the
  // same number when pasted into a box.
  void everyNumberShownIsInTheUsersDigits_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("transportation");  // typed
    QTest::addColumn<QString>("dinner");          // typed
    QTest::addColumn<QString>("counted");         // transportation's part that counted
    QTest::addColumn<QString>("total");
    QTest::newRow("Egyptian, typed in ASCII digits")
        << "ar_EG"
        << "10.25 x"
        << "2.25" << QString::fromUtf8("\u0661\u0660\u066B\u0662\u0665")
        << QString::fromUtf8("\u0661\u0662\u066B\u0665");
    // Persian has digits of its own (U+06F0 to U+06F9), apart from the
    // Arabic ones, and the same decimal separator U+066B.
    QTest::newRow("Iranian, typed in Persian digits")
        << "fa_IR" << QString::fromUtf8("\u06F1\u06F0.\u06F2\u06F5 \u062A")
        << QString::fromUtf8("\u06F2.\u06F2\u06F5")
        << QString::fromUtf8("\u06F1\u06F0\u066B\u06F2\u06F5")
        << QString::fromUtf8("\u06F1\u06F2\u066B\u06F5");
  }
  void everyNumberShownIsInTheUsersDigits() {
    QFETCH(QString, desktop);
    QFETCH(QString, transportation);
    QFETCH(QString, dinner);
    QFETCH(QString, counted);
    QFETCH(QString, total);
    const DefaultLocale regional{QLocale(desktop)};
    auto form = std::make_unique<Form1>();
    QVERIFY(ShowAndActivate(form.get()));
    TypeCharacters(form.get(), "txtTransportation", transportation);
    TypeCharacters(form.get(), "txtDinner", dinner);
    QCOMPARE(Control<QLineEdit>(form.get(), "txtTransportation")->text(), transportation);
    QVERIFY(PressCalculate(form.get()));
    auto* shown = Control<QLabel>(form.get(), "lblTotalCost");
    QCOMPARE(shown->text(), total);
    QVERIFY2(Control(form.get(), "cmdReset")->accessibleDescription().endsWith(total),
             qPrintable(Control(form.get(), "cmdReset")->accessibleDescription()));
    // In the window's language, whichever it is.
    QCOMPARE(Control(form.get(), "txtTransportation")->accessibleDescription(),
             QCoreApplication::translate("Amount", "Counted as %1")
                 .arg(counted));
    shown->setSelection(0, static_cast<int>(shown->text().size()));
    QApplication::clipboard()->clear();
    Press(form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), total);
    // Pasted back, it reads as the same number, read whole: the digits and
    // the Arabic decimal separator count.
    Control<QLineEdit>(form.get(), "txtTickets")
        ->setText(QApplication::clipboard()->text());
    Control<QLineEdit>(form.get(), "txtTransportation")->clear();
    Control<QLineEdit>(form.get(), "txtDinner")->clear();
    QVERIFY(PressCalculate(form.get()));
    QCOMPARE(shown->text(), total);
    QCOMPARE(Control(form.get(), "txtTickets")->accessibleDescription(), QString());
  }

  // The window reads in its language's direction, whatever the digits:
  // under Persian (CTest names the direction there) from the right, the
  // total too; under every other language these tests run in, from the left.
  void windowReadsInTheLanguagesDirection() {
    const Qt::LayoutDirection direction =
        qEnvironmentVariable("TOVRIN_EXPECTED_DIRECTION") == QLatin1String("RightToLeft")
            ? Qt::RightToLeft
            : Qt::LeftToRight;
    auto form = std::make_unique<Form1>();
    QVERIFY(ShowAndActivate(form.get()));
    QCOMPARE(form->layoutDirection(), direction);
    QCOMPARE(Control(form.get(), "lblTotalCost")->layoutDirection(), direction);
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1LocaleTest)
#include "form1_locale_test.moc"
