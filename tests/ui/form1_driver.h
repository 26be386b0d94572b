// Shared by the window tests: a shown, active Form1 and its controls found
// by objectName, as a person would find them by their place in the window.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/form1.h"

template <typename T = QWidget>
T* Control(QWidget* form, const QString& name) {
  auto* control = form->findChild<T*>(name);
  if (control == nullptr) qFatal("no control named %s", qPrintable(name));
  return control;
}

inline std::unique_ptr<Form1> ShowForm() {
  auto form = std::make_unique<Form1>();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
  return form;
}

// A key pressed and released as the platform delivers it: through the
// window, to the focused control, with shortcuts and mnemonics taking their
// share first.
inline void Press(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(form->windowHandle(), key, modifiers);
}

// A chord with Alt goes through the X server itself (XTEST, by xdotool):
// Qt only matches mnemonics against keys that come from the platform, which
// synthesized Qt events do not. The command runs on the key press, so it has
// run once Qt has seen the key released.
class KeyReleaseWatch : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
      seen = true;
    return false;
  }
};

inline void PressOnServer(QWidget* form, const char* chord) {
  KeyReleaseWatch watch;
  qApp->installEventFilter(&watch);
  QProcess xdotool;
  // Without a window manager nobody gives the window the X input focus.
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                 QString::number(form->window()->winId()), QStringLiteral("key"),
                 QString::fromLatin1(chord)});
  if (!xdotool.waitForFinished(5000) || xdotool.exitCode() != 0) {
    qFatal("xdotool key %s failed: %s", chord, xdotool.readAllStandardError().constData());
  }
  if (!QTest::qWaitFor([&] { return watch.seen; }, 5000)) qWarning("%s never arrived", chord);
  qApp->removeEventFilter(&watch);
}

inline void TypeInto(QWidget* form, const QString& box, const QString& text) {
  auto* edit = Control<QLineEdit>(form, box);
  edit->setFocus();
  for (const QChar c : text) QTest::keyClick(form->windowHandle(), c.toLatin1());
}
