#include "driver_x_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "driver_x_host.h"
#include "form1_driver.h"

namespace {

// Whether Qt has seen a key released (not an auto-repeat's) that it saw
// pressed since the watch began: a release whose press came earlier (Windows
// hands the window the release of the chord that opened a message box once
// the box has gone) says nothing about the key sent now. A press that a
// shortcut takes arrives as a ShortcutOverride alone.
class KeyReleaseWatch : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride &&
        type != QEvent::KeyRelease)
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    if (type == QEvent::KeyRelease)
      seen = seen || pressed_.contains(key->key());
    else
      pressed_.insert(key->key());
    return false;
  }

 private:
  QSet<int> pressed_;
};

// Whether the X server's input focus is on the form's window. Qt may call a
// window active a moment before the server sends keys there: after a modal
// box closes, the window manager's own hand-back of the focus and the
// program's request race, and a key sent in between is lost. Qt cannot
// tell; the server can.
bool ServerFocusIsOn(QWidget* form) {
  const auto focus = RunXdotool({QStringLiteral("getwindowfocus")}, /*quiet=*/true);
  return focus && focus->trimmed().toULongLong() == XWindowOf(form);
}

}  // namespace

bool Xdotool(const QStringList& arguments) { return RunXdotool(arguments).has_value(); }

// The command runs on the key press, so it has run once Qt has seen the key
// released.
bool PressOnServer(QWidget* form, const char* chord) {
  if (!QTest::qWaitForWindowActive(form)) {
    qWarning("the window is not active, so %s would go elsewhere", chord);
    return false;
  }
  if (!QTest::qWaitFor([form] { return ServerFocusIsOn(form); }, 10000)) {
    qWarning("the server's input focus is not on the window, so %s would go elsewhere",
             chord);
    return false;
  }
  KeyReleaseWatch watch;
  qApp->installEventFilter(&watch);
  const bool sent = Xdotool({QStringLiteral("key"), QString::fromLatin1(chord)});
  // A key that closes the window has run its command too, though its
  // release may go to no window of the program (as under Wine).
  const bool arrived =
      sent && QTest::qWaitFor([&] { return watch.seen || !form->isVisible(); }, 10000);
  qApp->removeEventFilter(&watch);
  if (sent && !arrived) qWarning("%s was sent but never arrived", chord);
  return arrived;
}

QByteArray AccessChord(QWidget* form, const QString& button) {
  const QKeySequence key =
      QKeySequence::mnemonic(Control<QPushButton>(form, button)->text());
  return "alt+" + key.toString(QKeySequence::PortableText).toLower().toUtf8();
}

QString KeysymOn(int keycode) {
  QProcess xmodmap;
  xmodmap.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
  if (!xmodmap.waitForFinished(10000)) return {};
  const QRegularExpression line(QStringLiteral("^keycode\\s+%1 = (\\S+)").arg(keycode),
                                QRegularExpression::MultilineOption);
  return line.match(QString::fromLatin1(xmodmap.readAllStandardOutput())).captured(1);
}
