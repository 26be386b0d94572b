// Each workaround in ui/qt_workarounds/ answers a fault of Qt. These run
// Qt's own classes, without the workarounds, and check that the fault is
// still there. One that fails means a Qt has fixed the fault: its message
// names the workaround that can now go.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "ui/qt_workarounds/qt_private.h"

namespace {

// Run in a child process: Qt's own textAtOffset at the end of the text.
// The child prints "returned" if it ever does.
int AskForTheLastWord() {
  QLineEdit edit(QStringLiteral("100 200"));
  edit.show();
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&edit)->textInterface();
  int start = 0, end = 0;
  text->textAtOffset(7, QAccessible::WordBoundary, &start, &end);
  std::printf("returned\n");
  return 0;
}

class ReleaseWatch : public QObject {
 public:
  bool released = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) released = true;
    return false;
  }
};

}  // namespace

class QtWorkaroundCanaries : public QObject {
  Q_OBJECT

 private slots:
  void lineEditWordAtTheEndStillHangs() {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ask-for-the-last-word")});
    QVERIFY(child.waitForStarted());
    // Qt 6.4 spins for ever; a fixed Qt answers at once.
    const bool finished = child.waitForFinished(5000);
    if (!finished) {
      child.kill();
      child.waitForFinished();
    }
    QVERIFY2(!finished || !child.readAllStandardOutput().contains("returned"),
             "Qt's QLineEdit interface now answers the word at the end of the text: "
             "check attributes too, then remove ui/qt_workarounds/accessible_line_edit.*");
  }

  void lineEditAttributesStillAnEmptyRun() {
    QLineEdit edit(QStringLiteral("100 200"));
    edit.show();
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(&edit)->textInterface();
    QVERIFY(text);
    int start = -9, end = -9;
    text->attributes(3, &start, &end);
    QVERIFY2(start == end,
             "Qt's QLineEdit interface now answers a real run of attributes: check the "
             "word at the end too, then remove ui/qt_workarounds/accessible_line_edit.*");
  }

  void plainButtonStillDeafToAltCUnderRussian() {
    QPushButton button(QStringLiteral("&Calculate"));
    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&] { clicked = true; });
    button.show();
    button.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&button));
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("ru")}), 0);
    // The key that carries C on a US keyboard, as the Russian layout has it;
    // once its release has arrived, the press has been handled.
    ReleaseWatch watch;
    qApp->installEventFilter(&watch);
    const int sent = QProcess::execute(QStringLiteral("xdotool"),
                                       {QStringLiteral("key"), QStringLiteral("alt+Cyrillic_es")});
    const bool arrived = QTest::qWaitFor([&] { return watch.released; }, 10000);
    qApp->removeEventFilter(&watch);
    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    QCOMPARE(sent, 0);
    QVERIFY(arrived);
    QVERIFY2(!clicked,
             "Qt now answers an English access key typed under a Russian layout alone: "
             "remove ui/qt_workarounds/linux/latin_access_keys.cpp");
  }

  // Not a fault but a private function of Qt's (qt_private.h) that
  // linux/at_spi_key_forwarding.cpp tries a late key's shortcuts with. This
  // links only while QtGui exports it with this signature; it fails once Qt
  // stops honouring it as the forwarding expects: true when a shortcut took
  // the key, false when the focused control claimed it or nothing matched.
  void shortcutOverrideStillTriesShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("fired");
    QTest::newRow("a shortcut takes its chord")
        << int(Qt::Key_C) << int(Qt::AltModifier) << "c" << true << "Alt+C";
    QTest::newRow("the focused box claims its own chord first")
        << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << false << "";
    QTest::newRow("a chord no shortcut has")
        << int(Qt::Key_D) << int(Qt::AltModifier) << "d" << false << "";
    QTest::newRow("a plain key")
        << int(Qt::Key_5) << int(Qt::NoModifier) << "5" << false << "";
  }
  void shortcutOverrideStillTriesShortcuts() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(QString, fired);
    QWidget window;
    auto* box = new QLineEdit(&window);
    QString activated;
    for (const QKeySequence& chord :
         {QKeySequence(Qt::ALT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_A)}) {
      auto* shortcut = new QShortcut(chord, &window);
      QObject::connect(shortcut, &QShortcut::activated, [&activated, chord] {
        activated = chord.toString(QKeySequence::PortableText);
      });
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    const bool took = qt_sendShortcutOverrideEvent(
        box, 0, key, Qt::KeyboardModifiers(modifiers), text, false, 1);
    const char* message =
        "Qt no longer tries a key's shortcuts through qt_sendShortcutOverrideEvent as "
        "ui/qt_workarounds/linux/at_spi_key_forwarding.cpp expects: its Deliver must try "
        "them another way";
    QVERIFY2(took == taken, message);
    QVERIFY2(activated == fired, message);
  }

  void plainTopLevelWidgetStillNotAWindow() {
    QWidget window;
    window.setWindowTitle(QStringLiteral("canary"));
    window.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(accessible);
    QVERIFY2(accessible->role() != QAccessible::Window,
             "Qt now reports a plain top-level QWidget as a window: remove "
             "ui/qt_workarounds/window_role.h");
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc > 1 && QByteArray(argv[1]) == "--ask-for-the-last-word") return AskForTheLastWord();
  QtWorkaroundCanaries test;
  return QTest::qExec(&test, argc, argv);
}

#include "qt_workaround_canaries_test.moc"
