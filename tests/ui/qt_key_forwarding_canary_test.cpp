// Tells when ui/qt_workarounds/linux/at_spi_key_forwarding.* can go: Qt's
// own accessibility bridge, without the workaround, against a stub
// accessibility registry in a child process on the test's private session
// bus (dbus-run-session). The stub holds the questions for "1" and "2",
// then answers the "2" press first, "consumed", and the rest "no". Qt 6.4
// applies that answer to the key heading its queue: the "1" is dropped and
// the claimed "2" typed. A Qt that matches answers to their keys types "1".
#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <cstdio>

namespace {

struct Listener {
  QString bus;
  QString event;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Listener& listener) {
  argument.beginStructure();
  argument << listener.bus << listener.event;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Listener& listener) {
  argument.beginStructure();
  argument >> listener.bus >> listener.event;
  argument.endStructure();
  return argument;
}

}  // namespace

Q_DECLARE_METATYPE(Listener)

namespace {

// The accessibility bus daemon (org.a11y.Bus, which names the session bus
// itself as the accessibility bus) and as much of the registry as Qt's
// bridge needs: Embed, the listeners (one, so that Qt forwards keys), and
// the key questions.
class StubRegistry : public QDBusVirtualObject {
 public:
  explicit StubRegistry(const QDBusConnection& bus) : bus_(bus) {}

  QString introspect(const QString& /*path*/) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& /*c*/) override {
    const QString member = message.member();
    if (member == QLatin1String("GetAddress")) {
      bus_.send(message.createReply(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")));
    } else if (member == QLatin1String("Embed")) {
      QDBusArgument socket;
      socket.beginStructure();
      socket << bus_.baseService() << QDBusObjectPath("/org/a11y/atspi/accessible/root");
      socket.endStructure();
      bus_.send(message.createReply(QVariant::fromValue(socket)));
    } else if (member == QLatin1String("GetRegisteredEvents")) {
      const QList<Listener> listeners{{bus_.baseService(), QStringLiteral("object:")}};
      bus_.send(message.createReply(QVariant::fromValue(listeners)));
    } else if (member == QLatin1String("NotifyListenersSync")) {
      held_.append(message);
      if (held_.size() == 4) {  // 1 pressed, 1 released, 2 pressed, 2 released
        bus_.send(held_.at(2).createReply(QVariant(true)));
        for (int i : {0, 1, 3}) bus_.send(held_.at(i).createReply(QVariant(false)));
        std::printf("answered\n");
        std::fflush(stdout);
      }
    } else {
      return false;
    }
    return true;
  }

 private:
  QDBusConnection bus_;
  QList<QDBusMessage> held_;
};

int RunStubRegistry(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  qDBusRegisterMetaType<Listener>();
  qDBusRegisterMetaType<QList<Listener>>();
  QDBusConnection bus = QDBusConnection::sessionBus();
  StubRegistry registry(bus);
  if (!bus.registerVirtualObject(QStringLiteral("/org/a11y"), &registry,
                                 QDBusConnection::SubPath) ||
      !bus.registerService(QStringLiteral("org.a11y.atspi.Registry")) ||
      !bus.registerService(QStringLiteral("org.a11y.Bus")))
    return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}

// Keys that have reached the box, releases included.
class Arrivals : public QObject {
 public:
  int releases_of_2 = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_2)
      ++releases_of_2;
    return false;
  }
};

QProcess* stub = nullptr;

}  // namespace

class QtKeyForwardingCanary : public QObject {
  Q_OBJECT

 private slots:
  void spiForwardingStillMisdeliversAnswers() {
    QLineEdit box;
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
    Arrivals arrivals;
    box.installEventFilter(&arrivals);
    QTest::keyClicks(&box, QStringLiteral("12"));
    // The stub was started before the application, so its output is read
    // by polling, not by the event loop.
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT(
        (stub->waitForReadyRead(0), said += stub->readAllStandardOutput()).contains("answered"),
        30000);
    // Each answered in time, or on a timeout all delivered: either way the
    // "2" is released last, after every key before it has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(arrivals.releases_of_2 > 0, 30000);
    qInfo("Qt's own forwarding typed \"%s\" where \"1\" was due", qPrintable(box.text()));
    QVERIFY2(box.text() != QStringLiteral("1"),
             "Qt's own key forwarding now matches each answer to its own key: check that it "
             "also delivers late keys in order, then remove "
             "ui/qt_workarounds/linux/at_spi_key_forwarding.*");
  }
};

int main(int argc, char* argv[]) {
  if (argc > 1 && QByteArray(argv[1]) == "--stub-registry") return RunStubRegistry(argc, argv);
  // The stub first: Qt's bridge looks for the accessibility bus as the
  // application starts, and waits for the registry's answers.
  QProcess registry;
  registry.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--stub-registry")});
  if (!registry.waitForReadyRead(30000) || !registry.readLine().startsWith("ready")) {
    std::fprintf(stderr, "the stub registry did not start\n");
    return 1;
  }
  stub = &registry;
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  int status = 0;
  {
    QApplication app(argc, argv);
    QtKeyForwardingCanary test;
    status = QTest::qExec(&test, argc, argv);
  }
  registry.kill();
  registry.waitForFinished();
  return status;
}

#include "qt_key_forwarding_canary_test.moc"
