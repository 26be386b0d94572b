// The test runs on the X server's own host: xdotool is a child process, and
// a top-level window's id is its X window.
#include <QProcess>

#include "driver_x_host.h"

std::optional<QByteArray> RunXdotool(const QStringList& arguments, bool quiet) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  const bool done = xdotool.waitForFinished(10000) &&
                    xdotool.exitStatus() == QProcess::NormalExit &&
                    xdotool.exitCode() == 0;
  if (!done) {
    if (!quiet)
      qWarning("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
               xdotool.readAllStandardError().constData());
    return std::nullopt;
  }
  return xdotool.readAllStandardOutput();
}

qulonglong XWindowOf(QWidget* form) {
  return static_cast<qulonglong>(form->window()->winId());
}
