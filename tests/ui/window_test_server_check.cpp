// Runs a window test once it has checked that the test will run where its
// registration says (register_window_test, window_tests.cmake), and fails
// without running it otherwise:
//   window_test_server_check TEST [ARGUMENTS...]
// TOVRIN_EXPECTED_SERVER names the display server:
//   x        Qt's X11 platform, and no window manager on the X server;
//   openbox  Qt's X11 platform, and Openbox managing the X server;
//   wayland  Qt's Wayland platform, on a compositor.
// TOVRIN_EXPECTED_INPUT_ENGINE, where set, names the IBus engine that the
// input method must be running, with Qt told to use IBus.
//
// A harness that quietly left something out (the window manager, the
// compositor, the input method) would otherwise let every test pass that
// never ran where it says. The check starts Qt with the test's own
// environment, so it meets the platform, server and input method the test
// will meet, then hands the process over to the test.
#include <unistd.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// A property of `window` holding one window, as EWMH's check window is
// named; nullopt where it is not set, or the window is gone.
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* x, xcb_window_t window,
                                           xcb_atom_t property) {
  xcb_generic_error_t* error = nullptr;
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          x, xcb_get_property(x, 0, window, property, XCB_ATOM_WINDOW, 0, 1), &error),
      &std::free);
  std::free(error);
  if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != 4)
    return std::nullopt;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(
          x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The name of the window manager that answers EWMH's check on the X server
// Qt is connected to; empty where none does. A window manager names its own
// check window on the root window and on that window itself, so a name left
// on the root by one that has gone answers nothing.
QString WindowManagerName() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return {};
  xcb_connection_t* x = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const xcb_atom_t check = Atom(x, "_NET_SUPPORTING_WM_CHECK");
  const std::optional<xcb_window_t> named = WindowProperty(x, root, check);
  if (!named || WindowProperty(x, *named, check) != named) return {};
  const xcb_atom_t wm_name = Atom(x, "_NET_WM_NAME");
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          x, xcb_get_property(x, 0, *named, wm_name, Atom(x, "UTF8_STRING"), 0, 256),
          nullptr),
      &std::free);
  // A window manager that answers without a name still answers.
  if (!reply || xcb_get_property_value_length(reply.get()) == 0)
    return QStringLiteral("(unnamed)");
  return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
}

// The engine the IBus daemon in the environment runs, as its own tool
// reports it; empty where no daemon answers.
QString InputEngine() {
  QProcess ibus;
  ibus.start(QStringLiteral("ibus"), {QStringLiteral("engine")});
  if (!ibus.waitForFinished(10000) || ibus.exitStatus() != QProcess::NormalExit ||
      ibus.exitCode() != 0)
    return {};
  return QString::fromUtf8(ibus.readAllStandardOutput()).trimmed();
}

// What differs from what the registration expects; empty where nothing does.
QStringList Differences() {
  QStringList differences;
  const QString server = qEnvironmentVariable("TOVRIN_EXPECTED_SERVER");
  const QString platform = QGuiApplication::platformName();
  if (server == QLatin1String("x") || server == QLatin1String("openbox")) {
    if (platform != QLatin1String("xcb")) {
      differences << QStringLiteral("Qt's platform is %1, not xcb").arg(platform);
    } else {
      const QString manager = WindowManagerName();
      if (server == QLatin1String("x") && !manager.isEmpty())
        differences
            << QStringLiteral("a window manager (%1) runs on the X server").arg(manager);
      if (server == QLatin1String("openbox") && manager != QLatin1String("Openbox"))
        differences << (manager.isEmpty()
                            ? QStringLiteral("no window manager runs on the X server")
                            : QStringLiteral("the window manager is %1, not Openbox")
                                  .arg(manager));
    }
  } else if (server == QLatin1String("wayland")) {
    if (platform != QLatin1String("wayland"))
      differences << QStringLiteral("Qt's platform is %1, not wayland").arg(platform);
  } else {
    differences << QStringLiteral("no expected server in TOVRIN_EXPECTED_SERVER (\"%1\")")
                       .arg(server);
  }
  const QString engine = qEnvironmentVariable("TOVRIN_EXPECTED_INPUT_ENGINE");
  if (!engine.isEmpty()) {
    if (qEnvironmentVariable("QT_IM_MODULE") != QLatin1String("ibus"))
      differences << QStringLiteral("Qt is not told to use IBus (QT_IM_MODULE=%1)")
                         .arg(qEnvironmentVariable("QT_IM_MODULE"));
    const QString running = InputEngine();
    if (running != engine)
      differences << (running.isEmpty()
                          ? QStringLiteral("no IBus daemon answers")
                          : QStringLiteral("IBus runs %1, not %2").arg(running, engine));
  }
  return differences;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TEST [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  // Out of the session bus, which is the test's: Qt's accessibility would
  // look for the screen readers' bus there, and could start it before a
  // test that brings a stub of its own.
  const bool on_a_bus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray session_bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  QStringList differences;
  {
    // Qt's connection to the server goes before the test takes the process.
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);
    differences = Differences();
  }
  if (on_a_bus) qputenv("DBUS_SESSION_BUS_ADDRESS", session_bus);
  if (!differences.isEmpty()) {
    std::fprintf(stderr, "%s does not run where its registration says: %s\n", argv[1],
                 qPrintable(differences.join(QStringLiteral("; "))));
    return 1;
  }
  execv(argv[1], argv + 1);
  std::fprintf(stderr, "%s could not be started: %s\n", argv[1], std::strerror(errno));
  return 1;
}
