// Watches what ui/qt_workarounds/linux/ibus_key_order.cpp relies on: Qt's
// own IBus input context, without the workaround, against a stub IBus (its
// portal interface, on the test's private session bus) that holds its
// answer to the "1" typed first until the "2" typed after it has been asked
// about and answered (or five seconds have passed), "not the engine's" to
// both. Typed in order at the X server, they reach Qt 6.4's box, asking in
// its default way, in the order of the answers: "21"; a Qt that keeps a key
// behind the earlier ones still waiting types "12", and the workaround can
// go. With IBUS_ENABLE_SYNC_MODE=1, the switch the workaround sets, Qt
// waits for each answer and types "12"; a Qt that no longer honours it
// types "21", and the workaround no longer holds.
//
// Three parts of this one program: the test; the stub (--stub-ibus); and
// the typist (--typist), a window with one box and Qt's IBus input context
// alone.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

constexpr uint kKeysym1 = 0x31;
constexpr uint kKeysym2 = 0x32;
constexpr uint kReleaseMask = 1u << 30;

// The IBus portal and one input context, which holds its answer to the
// press of 1 until the press of 2 has been asked about and answered.
class StubIbus : public QDBusVirtualObject {
 public:
  explicit StubIbus(const QDBusConnection& bus) : bus_(bus) {}

  QString introspect(const QString& /*path*/) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& /*c*/) override {
    const QString member = message.member();
    if (member == QLatin1String("CreateInputContext")) {
      bus_.send(message.createReply(QVariant::fromValue(
          QDBusObjectPath(QStringLiteral("/org/freedesktop/IBus/InputContext_1")))));
    } else if (member == QLatin1String("ProcessKeyEvent")) {
      const QList<QVariant> arguments = message.arguments();
      const uint keysym = arguments.value(0).toUInt();
      const bool press = (arguments.value(2).toUInt() & kReleaseMask) == 0;
      if (press && keysym == kKeysym1) {
        held_ = message;
        // A Qt that waits for this answer never asks about the 2.
        QTimer::singleShot(5000, [this] {
          if (held_.type() == QDBusMessage::MethodCallMessage) AnswerHeld();
        });
        return true;
      }
      bus_.send(message.createReply(QVariant(false)));
      if (press && keysym == kKeysym2 && held_.type() == QDBusMessage::MethodCallMessage)
        AnswerHeld();
    } else {
      // Focus, capabilities, cursor, surrounding text: nothing to say.
      bus_.send(message.createReply());
    }
    return true;
  }

 private:
  void AnswerHeld() {
    bus_.send(held_.createReply(QVariant(false)));
    held_ = QDBusMessage();
  }

  QDBusConnection bus_;
  QDBusMessage held_;
};

int RunStubIbus(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  StubIbus ibus(bus);
  if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/IBus"), &ibus,
                                 QDBusConnection::SubPath) ||
      !bus.registerService(QStringLiteral("org.freedesktop.portal.IBus")))
    return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}

// One box, 1 and 2 typed into it at the X server; prints what it holds.
int RunTypist(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLineEdit box;
  box.show();
  box.activateWindow();
  if (!QTest::qWaitForWindowActive(&box)) return 1;
  box.setFocus();
  if (QProcess::execute(
          QStringLiteral("xdotool"),
          {QStringLiteral("key"), QStringLiteral("1"), QStringLiteral("2")}) != 0)
    return 1;
  // Whatever the box holds by then is the answer.
  static_cast<void>(QTest::qWaitFor([&] { return box.text().size() >= 2; }, 20000));
  std::printf("%s\n", qPrintable(box.text()));
  return 0;
}

}  // namespace

class QtIbusKeyOrderCanary : public QObject {
  Q_OBJECT

 private slots:
  void qtTypesInTheOrderOfTheAnswers_data() {
    QTest::addColumn<QString>("sync_mode");  // IBUS_ENABLE_SYNC_MODE, empty for unset
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("when_not");  // what it means when the box holds else
    QTest::newRow("asking without waiting, Qt's default, types in answer order")
        << QString() << QStringLiteral("21")
        << QStringLiteral(
               "Qt's IBus input context now types keys in the order typed while "
               "an earlier answer is late: remove "
               "ui/qt_workarounds/linux/ibus_key_order.cpp");
    QTest::newRow("IBUS_ENABLE_SYNC_MODE=1 still makes Qt wait for each answer")
        << QStringLiteral("1") << QStringLiteral("12")
        << QStringLiteral(
               "Qt no longer waits for each answer with IBUS_ENABLE_SYNC_MODE=1: "
               "ui/qt_workarounds/linux/ibus_key_order.cpp no longer keeps "
               "keys in order");
  }
  void qtTypesInTheOrderOfTheAnswers() {
    QFETCH(QString, sync_mode);
    QFETCH(QString, typed);
    QFETCH(QString, when_not);
    QProcess stub;
    stub.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stub-ibus")});
    QVERIFY(stub.waitForReadyRead(30000) && stub.readLine().startsWith("ready"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
    environment.insert(QStringLiteral("IBUS_USE_PORTAL"), QStringLiteral("1"));
    if (sync_mode.isEmpty())
      environment.remove(QStringLiteral("IBUS_ENABLE_SYNC_MODE"));
    else
      environment.insert(QStringLiteral("IBUS_ENABLE_SYNC_MODE"), sync_mode);
    QProcess typist;
    typist.setProcessEnvironment(environment);
    typist.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    typist.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--typist")});
    const bool finished = typist.waitForFinished(60000);
    if (!finished) typist.kill();
    typist.waitForFinished();
    stub.kill();
    stub.waitForFinished();
    QVERIFY(finished && typist.exitCode() == 0);
    const QString box = QString::fromUtf8(typist.readAllStandardOutput()).trimmed();
    QVERIFY2(box == typed,
             qPrintable(QStringLiteral("box holds \"%1\": %2").arg(box, when_not)));
  }
};

int main(int argc, char* argv[]) {
  const QByteArray role = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (role == "--stub-ibus") return RunStubIbus(argc, argv);
  if (role == "--typist") return RunTypist(argc, argv);
  QCoreApplication app(argc, argv);
  QtIbusKeyOrderCanary test;
  return QTest::qExec(&test, argc, argv);
}

#include "qt_ibus_key_order_canary_test.moc"
