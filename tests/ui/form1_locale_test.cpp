// Runs in a named locale (CTest sets LC_ALL, and TOVRIN_EXPECTED_SEPARATOR to
// the separator the desktop's regional settings give there): the total is
// shown with that separator, while what the user types is still read with a
// period.
#include <memory>

#include "form1_driver.h"

class Form1LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void totalUsesTheRegionalSeparator() {
    const QString separator = qEnvironmentVariable("TOVRIN_EXPECTED_SEPARATOR");
    QVERIFY2(!separator.isEmpty(),
             "run through CTest, which names the expected separator");
    auto form = std::make_unique<Form1>();
    QVERIFY(ShowAndActivate(form.get()));
    TypeInto(form.get(), "txtTransportation", "10.25");
    TypeInto(form.get(), "txtDinner", "2.25");
    QVERIFY(PressOnServer(form.get(), "alt+c"));
    QCOMPARE(Control<QLabel>(form.get(), "lblTotalCost")->text(), "12" + separator + "5");
  }
};

QTEST_MAIN(Form1LocaleTest)
#include "form1_locale_test.moc"
