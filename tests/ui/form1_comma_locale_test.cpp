// Runs with LC_ALL=de_DE.UTF-8: the total is shown with a comma, while what
// the user types is still read with a period.
#include <memory>

#include "form1_driver.h"

class Form1CommaLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void totalUsesTheComma() {
    auto form = std::make_unique<Form1>();
    QVERIFY(ShowAndActivate(form.get()));
    TypeInto(form.get(), "txtTransportation", "10.25");
    TypeInto(form.get(), "txtDinner", "2.25");
    QVERIFY(PressOnServer(form.get(), "alt+c"));
    QCOMPARE(Control<QLabel>(form.get(), "lblTotalCost")->text(), QString("12,5"));
  }
};

QTEST_MAIN(Form1CommaLocaleTest)
#include "form1_comma_locale_test.moc"
