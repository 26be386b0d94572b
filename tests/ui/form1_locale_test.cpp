// Runs in a named locale (CTest sets LC_ALL and friends, and
// TOVRIN_EXPECTED_SEPARATOR to the separator the desktop's regional settings
// give there): the total is shown with that separator, while what the user
// types is still read with a period.
#include <QLocale>
#include <clocale>

#include "form1_driver.h"

class Form1LocaleTest : public QObject {
  Q_OBJECT

  // 10.25 and 2.25 added up in a fresh window, as shown.
  static QString TotalShown() {
    auto form = std::make_unique<Form1>();
    if (!ShowAndActivate(form.get())) return QStringLiteral("(window not active)");
    TypeInto(form.get(), "txtTransportation", "10.25");
    TypeInto(form.get(), "txtDinner", "2.25");
    if (!PressOnServer(form.get(), "alt+c")) return QStringLiteral("(Alt+C not delivered)");
    return Control<QLabel>(form.get(), "lblTotalCost")->text();
  }

 private slots:
  void totalUsesTheRegionalSeparator() {
    const QString separator = qEnvironmentVariable("TOVRIN_EXPECTED_SEPARATOR");
    QVERIFY2(!separator.isEmpty(),
             "run through CTest, which names the expected separator");
    QCOMPARE(TotalShown(), "12" + separator + "5");
  }

  // The desktop's regional settings, as Qt knows them, decide; not the C
  // library's locale, which can differ (a locale Qt knows that the C library
  // has not installed, or settings a desktop hands to Qt alone).
  void desktopSettingsWinOverTheCLibrary_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("total");
    QTest::newRow("German desktop") << "de_DE" << "12,5";
    QTest::newRow("English desktop") << "en_US" << "12.5";
    QTest::newRow("Afghan desktop") << "ps_AF" << QString::fromUtf8("12\u066B5");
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
};

TOVRIN_WINDOW_TEST_MAIN(Form1LocaleTest)
#include "form1_locale_test.moc"
