// The test is a Windows program under Wine, and xdotool is the host's. Wine
// starts a host program but gives back no process to wait on and no output
// to read, so the host's shell runs it (TOVRIN_XDOTOOL names the script,
// TOVRIN_XDOTOOL_RESULTS a host folder; tests/windows/wine_window_test.sh
// sets both) and leaves the exit status and the output in files of the
// call's own.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <windows.h>

#include "driver_x_host.h"

std::optional<QByteArray> RunXdotool(const QStringList& arguments, bool quiet) {
  static int calls = 0;
  const QString result = QStringLiteral("%1/%2-%3")
                             .arg(qEnvironmentVariable("TOVRIN_XDOTOOL_RESULTS"))
                             .arg(QCoreApplication::applicationPid())
                             .arg(++calls);
  if (!QProcess::startDetached(
          QStringLiteral("Z:/bin/sh"),
          QStringList{qEnvironmentVariable("TOVRIN_XDOTOOL"), result} + arguments)) {
    if (!quiet)
      qWarning("xdotool %s could not be started",
               qPrintable(arguments.join(QLatin1Char(' '))));
    return std::nullopt;
  }
  QFile status(QStringLiteral("Z:") + result);
  const bool ended = QTest::qWaitFor([&] { return status.exists(); }, 10000);
  QFile output(QStringLiteral("Z:%1.out").arg(result));
  const bool read =
      ended && status.open(QIODevice::ReadOnly) && output.open(QIODevice::ReadOnly);
  const QByteArray said = read ? output.readAll() : QByteArray();
  if (!read || status.readAll().trimmed() != "0") {
    if (!quiet)
      qWarning("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
               said.constData());
    return std::nullopt;
  }
  return said;
}

// The X window Wine keeps with the window's handle.
qulonglong XWindowOf(QWidget* form) {
  return reinterpret_cast<qulonglong>(GetPropW(
      reinterpret_cast<HWND>(form->window()->winId()), L"__wine_x11_whole_window"));
}
