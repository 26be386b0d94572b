// An error that leaves a command: reported in a message box, and then the
// window as it was, active again and answering the keyboard.
#include <QLineEdit>

#include "driver_message_boxes.h"
#include "driver_x_keys.h"
#include "form1_driver.h"

class Form1ErrorsTest : public WindowTest {
  Q_OBJECT

 private slots:
  // Runs with and without a window manager: without one, nobody but the
  // program itself makes its window active again once the report is gone.
  void overflowIsReportedAndNothingIsLost() {
    TypeInto(form_.get(), "txtTransportation", "10");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("10"));
    TypeInto(form_.get(), "txtTickets", "1e39");

    MessageBoxAnswer answer;
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QTRY_VERIFY(!answer.said.isEmpty());
    const QString reported = answer.said;
    QCOMPARE(answer.objectName, QString("overflowMessage"));

    QVERIFY2(reported.contains("overflow", Qt::CaseInsensitive), qPrintable(reported));
    QVERIFY(form_->isVisible());
    QCOMPARE(Texts(), QStringList({"10", "", "1e39", "", ""}));
    QCOMPARE(Total(), QString("10"));
    // Activation comes back from the platform, asynchronously.
    QVERIFY2(QTest::qWaitForWindowActive(form_.get()),
             "the window did not become active again");
    QTRY_COMPARE(Focused(), QString("txtTickets"));
    // ...and the keyboard works there at once.
    QVERIFY(PressOnServer(form_.get(), "BackSpace"));
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtTickets")->text(), QString("1e3"));
  }

  // Anything else that leaves a command (out of memory on a giant paste,
  // say) is reported the same way, in the window's own words: an
  // exception's text is English and means nothing to the user, so it never
  // shows in the box. The program carries on.
  void otherErrorsAreReportedAndNothingIsLost_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("wording");
    QTest::newRow("out of memory") << 0 << "outOfMemoryMessage" << "memory";
    QTest::newRow("any standard exception") << 1 << "errorMessage" << "unexpected error";
  }

  void otherErrorsAreReportedAndNothingIsLost() {
    QFETCH(int, which);
    QFETCH(QString, objectName);
    QFETCH(QString, wording);
    form_.reset();
    form_ = std::make_unique<FailingForm1>(which == 0 ? FailingForm1::OutOfMemory
                                                      : FailingForm1::Broken);
    QVERIFY(ShowAndActivate(form_.get()));
    TypeInto(form_.get(), "txtFlowers", "45");

    MessageBoxAnswer answer;
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QTRY_VERIFY(!answer.said.isEmpty());
    QCOMPARE(answer.objectName, objectName);
    QVERIFY2(answer.said.contains(wording, Qt::CaseInsensitive), qPrintable(answer.said));
    for (const QString& box : {answer.said, answer.details}) {
      QVERIFY2(!box.contains(kBrokenText) && !box.contains("std::"), qPrintable(box));
    }
    QVERIFY(form_->isVisible());
    QCOMPARE(Texts(), QStringList({"", "", "", "45", ""}));
    QVERIFY2(QTest::qWaitForWindowActive(form_.get()),
             "the window did not become active again");
    QTRY_COMPARE(Focused(), QString("txtFlowers"));
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1ErrorsTest)
#include "form1_errors_test.moc"
