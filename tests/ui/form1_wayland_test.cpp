// The window natively on Wayland, on a private headless weston
// (tests/harness/private-wayland.sh): what the compositor shows, and
// Calculate with an overflow, driven through Qt's own test input. Any warning Qt prints fails
// the test: a Wayland client must not ask for what the compositor does not
// allow (such as activating a window).
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "driver_message_boxes.h"
#include "driver_pixels.h"
#include "form1_driver.h"

namespace {

// A screenshot of the whole compositor output, taken by weston itself.
QImage CompositorScreenshot() {
  QTemporaryDir dir;
  QProcess shooter;
  shooter.setWorkingDirectory(dir.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0) {
    qInfo("weston-screenshooter failed: %s", shooter.readAllStandardError().constData());
    return {};
  }
  const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
  return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first()));
}

}  // namespace

class Form1WaylandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
  }

  // The black ground, the red captions, the grey total and the picture's
  // colours, as the compositor shows them.
  void windowAsTheCompositorShowsIt() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The compositor draws the window's frames when it gets to them: take
    // screenshots until one shows the window whole, or give up.
    int black = 0, red = 0, grey = 0, pink = 0, blond = 0;
    const auto shows_the_window = [&] {
      const QImage shot = CompositorScreenshot();
      if (shot.isNull()) return false;
      black = CountPixels(shot, [](QColor c) { return c == Qt::black; });
      // Red text on black, anti-aliased: any clearly red pixel.
      red = CountPixels(shot, [](QColor c) {
        return c.red() > 150 && c.green() < 40 && c.blue() < 40;
      });
      grey = CountPixels(shot, [](QColor c) { return c == QColor(192, 192, 192); });
      pink = CountPixels(shot, [](QColor c) {
        return c == QColor(0xE7, 0x5C, 0x9A) || c == QColor(0xF3, 0x8D, 0xBB) ||
               c == QColor(0xB8, 0x3A, 0x72);
      });
      blond = CountPixels(shot, [](QColor c) {
        return c == QColor(0xE8, 0xB8, 0x30) || c == QColor(0xF6, 0xDA, 0x6A);
      });
      if (!qEnvironmentVariableIsEmpty("TOVRIN_KEEP_SCREENSHOT")) {
        shot.save(qEnvironmentVariable("TOVRIN_KEEP_SCREENSHOT"));
      }
      return black > 704 * 601 / 2 && red > 300 && grey > 2000 && pink > 500 &&
             blond > 100;
    };
    const bool shown = QTest::qWaitFor(shows_the_window, 20000);
    QVERIFY2(shown,
             qPrintable(QString("black %1 (the ground), red %2 (the captions), grey %3 "
                                "(the total), pink %4 (the gown), blond %5 (the hair)")
                            .arg(black)
                            .arg(red)
                            .arg(grey)
                            .arg(pink)
                            .arg(blond)));
  }

  void overflowIsReportedAndTheWindowCarriesOn() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TypeInto(&form, "txtTransportation", "10");
    TypeInto(&form, "txtTickets", "1e39");
    Control(&form, "cmdCalculate")->setFocus();

    MessageBoxAnswer answer(MessageBoxAnswer::WhenShown);
    Press(&form, Qt::Key_Space);
    QTRY_VERIFY(!answer.said.isEmpty());
    QVERIFY2(answer.said.contains("overflow", Qt::CaseInsensitive),
             qPrintable(answer.said));
    QVERIFY(form.isVisible());
    QCOMPARE(Control<QLineEdit>(&form, "txtTickets")->text(), QString("1e39"));
    QCOMPARE(Control<QLabel>(&form, "lblTotalCost")->text(), QString());
    QCOMPARE(form.focusWidget()->objectName(), QString("cmdCalculate"));

    // And it calculates again once the amount is mended.
    Control<QLineEdit>(&form, "txtTickets")->setText("1e3");
    Control(&form, "cmdCalculate")->setFocus();
    Press(&form, Qt::Key_Space);
    QCOMPARE(Control<QLabel>(&form, "lblTotalCost")->text(), QString("1010"));
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1WaylandTest)
#include "form1_wayland_test.moc"
