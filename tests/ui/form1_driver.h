// Shared by the window tests: a shown, active Form1, its controls found by
// objectName, and keys delivered the way a person's keyboard delivers them.
//
// Every helper that waits reports failure instead of carrying on: a window
// that never became active or a key that never arrived fails the test right
// there, with its reason, not three checks later as a puzzling focus
// mismatch. Use them as QVERIFY(ShowAndActivate(...)), QVERIFY(PressOnServer(...)).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/form1.h"

template <typename T = QWidget>
T* Control(QWidget* form, const QString& name) {
  auto* control = form->findChild<T*>(name);
  if (control == nullptr) qFatal("no control named %s", qPrintable(name));
  return control;
}

// Whether the test's private X server runs a window manager (set by
// private-x-server.sh --window-manager).
inline bool HasWindowManager() {
  return !qEnvironmentVariableIsEmpty("TOVRIN_WINDOW_MANAGER");
}

// Shows the window and waits until the platform reports it active, as it
// is for a person who has just started the program.
inline bool ShowAndActivate(QWidget* form) {
  form->show();
  form->activateWindow();
  if (QTest::qWaitForWindowActive(form)) return true;
  qWarning("the window did not become active (active window: %s)",
           QApplication::activeWindow()
               ? qPrintable(QApplication::activeWindow()->objectName())
               : "none");
  return false;
}

// The control that has the focus as a person sees it: the one with the
// focus in the active window. When the calculator's window is not the active
// one, nothing in it has the focus, whatever Qt remembers for later.
inline QString FocusedIn(QWidget* form) {
  if (QApplication::activeWindow() != form) return QStringLiteral("(window not active)");
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

// A key pressed and released through Qt's platform input: through the
// window, to the focused control, with shortcuts taking their share first.
// A key from the keypad carries Qt::KeypadModifier, as X delivers it.
inline void Press(QWidget* form, Qt::Key key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(form->windowHandle(), key, modifiers);
}

// A chord with Alt goes through the X server itself (XTEST, by xdotool):
// Qt only matches mnemonics against keys that come from the platform, which
// synthesized Qt events do not. The key goes where the server's input focus
// is, so the window must be active first. The command runs on the key
// press, so it has run once Qt has seen the key released.
class KeyReleaseWatch : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat())
      seen = true;
    return false;
  }
};

inline bool PressOnServer(QWidget* form, const char* chord) {
  if (!QTest::qWaitForWindowActive(form)) {
    qWarning("the window is not active, so %s would go elsewhere", chord);
    return false;
  }
  KeyReleaseWatch watch;
  qApp->installEventFilter(&watch);
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("key"), QString::fromLatin1(chord)});
  const bool sent = xdotool.waitForFinished(10000) &&
                    xdotool.exitStatus() == QProcess::NormalExit &&
                    xdotool.exitCode() == 0;
  if (!sent) {
    qWarning("xdotool key %s failed: %s", chord,
             xdotool.readAllStandardError().constData());
  }
  const bool arrived = sent && QTest::qWaitFor([&] { return watch.seen; }, 10000);
  qApp->removeEventFilter(&watch);
  if (sent && !arrived) qWarning("%s was sent but never arrived", chord);
  return arrived;
}

inline void TypeInto(QWidget* form, const QString& box, const QString& text) {
  auto* edit = Control<QLineEdit>(form, box);
  edit->setFocus();
  for (const QChar c : text) QTest::keyClick(form->windowHandle(), c.toLatin1());
}

// Answers the next modal message box with Enter once it is up and has the
// focus, as a person would, and keeps what it said. Create it before the
// action that opens the box: the box runs its own event loop, in which the
// answer comes. Where no window can get the focus (a headless Wayland
// compositor has no keyboard), WhenShown answers once the box is shown.
class MessageBoxAnswer : public QObject {
 public:
  enum Wait { WhenFocused, WhenShown };
  QString objectName;
  QString said;  // title, then text

  explicit MessageBoxAnswer(Wait wait = WhenFocused) {
    QObject::connect(&poll_, &QTimer::timeout, this, [this, wait] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      if (wait == WhenFocused && !box->isActiveWindow()) return;
      if (wait == WhenShown && !(box->windowHandle() && box->windowHandle()->isExposed()))
        return;
      poll_.stop();
      objectName = box->objectName();
      said = box->windowTitle() + QLatin1Char('\n') + box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    poll_.start(10);
  }

 private:
  QTimer poll_;
};
