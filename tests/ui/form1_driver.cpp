/*
 * Implements the window-test helpers: showing and activating a Form1, reading which control has
 * the focus, sending keys through the window's platform handle, and reading the total, the boxes'
 * texts and accessible descriptions. WindowTest owns one Form1 per test function, made and
 * activated in init and destroyed in cleanup, so its accessors assume init has run and form_ is
 * set. Controls are found by objectName through Control, which ends the run on a missing name.
 */
#include "form1_driver.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include "form1_controls.h"

bool HasWindowManager() { return !qEnvironmentVariableIsEmpty("TOVRIN_WINDOW_MANAGER"); }

bool ShowAndActivate(QWidget* form) {
  form->show();
  form->activateWindow();
  if (QTest::qWaitForWindowActive(form)) return true;
  qWarning("the window did not become active (active window: %s)",
           QApplication::activeWindow()
               ? qPrintable(QApplication::activeWindow()->objectName())
               : "none");
  return false;
}

QString FocusedIn(QWidget* form) {
  // Checked first because Qt's focusWidget can still name a control of a window that is not
  // active.
  if (QApplication::activeWindow() != form) return QStringLiteral("(window not active)");
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

void Press(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(form->windowHandle(), key, modifiers);
}

void TypeInto(QWidget* form, const QString& box, const QString& text) {
  auto* edit = Control<QLineEdit>(form, box);
  edit->setFocus();
  // Keys go to the window rather than the box, so they take the same path as Press, shortcuts
  // included.
  for (const QChar c : text) QTest::keyClick(form->windowHandle(), c.toLatin1());
}

void WindowTest::init() { StartWindow(); }

// Destroys this test's window before the next init builds a fresh one.
void WindowTest::cleanup() { form_.reset(); }

void WindowTest::StartWindow() {
  form_ = std::make_unique<Form1>();
  QVERIFY(ShowAndActivate(form_.get()));
}

QString WindowTest::Focused() const { return FocusedIn(form_.get()); }

QString WindowTest::Total() const {
  return Control<QLabel>(form_.get(), "lblTotalCost")->text();
}

QStringList WindowTest::Texts() const {
  QStringList texts;
  for (const QString& box : kBoxes) texts << Control<QLineEdit>(form_.get(), box)->text();
  return texts;
}

QRect WindowTest::GeometryOf(const QString& name) const {
  return Control(form_.get(), name)->geometry();
}

QString Separator() {
  const QString separator = qEnvironmentVariable("TOVRIN_EXPECTED_SEPARATOR");
  // An unset or empty variable both give a period.
  return separator.isEmpty() ? QStringLiteral(".") : separator;
}

QString DescriptionOf(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

bool IsMarked(QWidget* box) { return !box->accessibleDescription().isEmpty(); }
