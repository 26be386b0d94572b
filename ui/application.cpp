#include "ui/application.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/accessibility.h"
#include "ui/identity.h"

void SetUpApplication() {
  // The name is also the window class on X11, which the desktop entry's
  // StartupWMClass names; the desktop file name is the app id on Wayland.
  QGuiApplication::setApplicationName(QStringLiteral(TOVRIN_APP_NAME));
  QGuiApplication::setApplicationVersion(QStringLiteral(TOVRIN_VERSION_SHOWN));
  QGuiApplication::setDesktopFileName(QStringLiteral(TOVRIN_APP_ID));
  InstallAccessibleInterfaces();
}

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// Start-up happens once, on one thread, before any other thread exists.
const char* program_name = "";
bool starting = false;
std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!starting) {
    previous(type, context, text);
    return;
  }
  if (type != QtFatalMsg) {
    held.push_back({type, context.category != nullptr ? context.category : "", text});
    return;
  }
  // The one fatal error before the application exists is that no platform
  // plugin could start, which on a desktop means no display to talk to.
  const std::string display = Variable("DISPLAY");
  const std::string wayland = Variable("WAYLAND_DISPLAY");
  if (display.empty() && wayland.empty()) {
    std::fprintf(
        stderr,
        "%s: cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY "
        "is set)\n",
        program_name);
  } else {
    std::fprintf(
        stderr, "%s: cannot open its window: could not connect to the display (%s%s%s)\n",
        program_name, display.empty() ? "" : ("DISPLAY=" + display).c_str(),
        !display.empty() && !wayland.empty() ? ", " : "",
        wayland.empty() ? "" : ("WAYLAND_DISPLAY=" + wayland).c_str());
  }
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

StartupGuard::StartupGuard(const char* program) {
  program_name = program;
  starting = true;
  previous = qInstallMessageHandler(HoldOrFail);
}

void StartupGuard::Started() {
  starting = false;
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previous(message.type, context, message.text);
  }
  held.clear();
}

StartupGuard::~StartupGuard() {
  Started();
  qInstallMessageHandler(previous);
}
