// The total pasted back into a box reads as the number it shows, read
// whole: with the decimal separator and the digits of the regional settings
// of each language the window speaks (i18n/languages.tsv), of English, and
// of Egypt's Arabic and Iran's Persian. The window reads with the separator
// it writes with.
#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>

#include "form1_driver.h"

class Form1PastedBackTest : public WindowTest {
  Q_OBJECT

  void Calculate() { Control<QAbstractButton>(form_.get(), "cmdCalculate")->click(); }

 private slots:
  void cleanup() {
    WindowTest::cleanup();
    QLocale::setDefault(QLocale::system());
  }

  void totalPastedBackReadsAsShown_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("amounts");  // transportation, dinner
    QStringList desktops = QStringLiteral(TOVRIN_LANGUAGES).split(' ', Qt::SkipEmptyParts);
    desktops << "en_US" << "ar_EG" << "fa_IR";
    // A fraction, the exponent form, and a small negative one.
    const QList<QStringList> evenings = {
        {"10.25", "2.25"}, {"12345678", "0.5"}, {"-0.00001234", ""}};
    for (const QString& desktop : desktops) {
      for (const QStringList& amounts : evenings) {
        QTest::addRow("%s, %s", qPrintable(desktop), qPrintable(amounts.join(" + ")))
            << desktop << amounts;
      }
    }
  }
  void totalPastedBackReadsAsShown() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, amounts);
    // The window takes its separator when it is made.
    QLocale::setDefault(QLocale(desktop));
    StartWindow();
    Control<QLineEdit>(form_.get(), "txtTransportation")->setText(amounts[0]);
    Control<QLineEdit>(form_.get(), "txtDinner")->setText(amounts[1]);
    Calculate();
    const QString shown = Total();
    QVERIFY(!shown.isEmpty());

    Control<QLineEdit>(form_.get(), "txtTransportation")->clear();
    Control<QLineEdit>(form_.get(), "txtDinner")->clear();
    Control<QLineEdit>(form_.get(), "txtTickets")->setText(shown);
    Calculate();
    QCOMPARE(Total(), shown);
    QCOMPARE(Control(form_.get(), "txtTickets")->accessibleDescription(), QString());
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1PastedBackTest)
#include "form1_pasted_back_test.moc"
