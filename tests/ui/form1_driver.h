// Shared by the window tests, compiled once into tovrin_window_test_support:
// a shown, active Form1, its controls found by objectName, what a person
// reads of it, and keys delivered through Qt's platform input. The rest of
// the driver is by concern, each in a header of its own: keys through the X
// server (driver_x_keys.h), pixels and palettes (driver_pixels.h), the
// total's context menu (driver_menus.h) and message boxes
// (driver_message_boxes.h); the window's controls are listed in
// form1_controls.h.
//
// Every helper that waits reports failure instead of carrying on: a window
// that never became active or a key that never arrived fails the test right
// there, with its reason, not three checks later as a puzzling focus
// mismatch. Use them as QVERIFY(ShowAndActivate(...)), QVERIFY(PressOnServer(...)).
#pragma once

#include <QApplication>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/application.h"
#include "ui/entry_box.h"
#include "ui/form1.h"

// The window's names as the tests use them.
using tovrin::ui::EntryBox;
using tovrin::ui::Form1;

// Starts the application exactly as the program does, then runs the test
// object: QTEST_MAIN, plus the program's own set-up.
#define TOVRIN_WINDOW_TEST_MAIN(TestObject)  \
  int main(int argc, char* argv[]) {         \
    tovrin::ui::PrepareApplication();        \
    QApplication app(argc, argv);            \
    app.setAttribute(Qt::AA_Use96Dpi, true); \
    tovrin::ui::SetUpApplication();          \
    TestObject test;                         \
    QTEST_SET_MAIN_SOURCE_PATH               \
    return QTest::qExec(&test, argc, argv);  \
  }

template <typename T = QWidget>
T* Control(QWidget* form, const QString& name) {
  auto* control = form->findChild<T*>(name);
  if (control == nullptr) qFatal("no control named %s", qPrintable(name));
  return control;
}

// Whether the test's private X server runs a window manager (set by
// private-x-server.sh --window-manager).
bool HasWindowManager();

// Shows the window and waits until the platform reports it active, as it
// is for a person who has just started the program.
bool ShowAndActivate(QWidget* form);

// The control that has the focus as a person sees it: the one with the
// focus in the active window. When the calculator's window is not the active
// one, nothing in it has the focus, whatever Qt remembers for later.
QString FocusedIn(QWidget* form);

// A key pressed and released through Qt's platform input: through the
// window, to the focused control, with shortcuts taking their share first.
// A key from the keypad carries Qt::KeypadModifier, as X delivers it.
void Press(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text into the box, one key at a time.
void TypeInto(QWidget* form, const QString& box, const QString& text);

// The decimal separator a test expects in the total: what CTest sets in
// TOVRIN_EXPECTED_SEPARATOR for a comma locale, else a period.
QString Separator();

// What a screen reader reads as a control's description.
QString DescriptionOf(QWidget* control);

// Whether a box is marked as read only in part, as a screen reader hears
// it: a marked box has a description of its own, saying what counted;
// otherwise a screen reader falls back to its tool tip.
bool IsMarked(QWidget* box);

// The window every test starts from, and what a person sees of it. Each test
// function starts with a fresh window, shown and active (init), and ends by
// closing it (cleanup). Qt Test finds these slots through the test object's
// meta-object, so a test class derived from this one inherits them; one that
// needs more declares its own init or cleanup slot, which Qt Test finds
// first, and calls these from it.
class WindowTest : public QObject {
  Q_OBJECT

 protected slots:
  void init();
  void cleanup();

 protected:
  std::unique_ptr<Form1> form_;

  // A fresh window, shown and active, as after the program's start.
  void StartWindow();
  QString Focused() const;
  QString Total() const;
  QStringList Texts() const;
  QRect GeometryOf(const QString& name) const;
};
