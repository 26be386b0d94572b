// Shared by the window tests, compiled once into tovrin_window_test_support:
// a shown, active Form1, its controls found by objectName, what a person sees
// of it, and keys delivered the way a person's keyboard delivers them.
//
// Every helper that waits reports failure instead of carrying on: a window
// that never became active or a key that never arrived fails the test right
// there, with its reason, not three checks later as a puzzling focus
// mismatch. Use them as QVERIFY(ShowAndActivate(...)), QVERIFY(PressOnServer(...)).
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

#include "ui/application.h"
#include "ui/entry_box.h"
#include "ui/form1.h"

// The window's names as the tests use them.
using tovrin::ui::EntryBox;
using tovrin::ui::Form1;

// Starts the application exactly as the program does, then runs the test
// object: QTEST_MAIN, plus the program's own set-up.
#define TOVRIN_WINDOW_TEST_MAIN(TestObject)          \
  int main(int argc, char* argv[]) {                 \
    QApplication app(argc, argv);                    \
    app.setAttribute(Qt::AA_Use96Dpi, true);         \
    tovrin::ui::SetUpApplication();                  \
    TestObject test;                                 \
    QTEST_SET_MAIN_SOURCE_PATH                       \
    return QTest::qExec(&test, argc, argv);          \
  }

extern const QStringList kTabCycle;
extern const QStringList kBoxes;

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

// A chord with Alt goes through the X server itself (XTEST, by xdotool):
// Qt only matches mnemonics against keys that come from the platform, which
// synthesized Qt events do not. The key goes where the server's input focus
// is, so the window must be active first, and the server's input focus on
// it. Returns once Qt has seen the key released, or the window has closed,
// so the command the key runs has run.
bool PressOnServer(QWidget* form, const char* chord);

// The chord that presses a button by its access key in the window's
// language, as xdotool names it: "alt+c" for "&Calculate", "alt+b" for
// "&Berechnen".
QByteArray AccessChord(QWidget* form, const QString& button);

// Runs xdotool on the test's X server with these arguments (the host's,
// under Wine too); false, with a warning saying why, when it fails or takes
// over 10 s.
bool Xdotool(const QStringList& arguments);

// Types the text into the box, one key at a time.
void TypeInto(QWidget* form, const QString& box, const QString& text);

// WCAG's contrast ratio between two colours.
double Contrast(QColor a, QColor b);

// A dark desktop theme's palette, as Adwaita dark gives it.
QPalette DarkPalette();

// The application's palette for the rest of a scope: a dark desktop theme's
// where `dark`, else the default; put back however the scope ends.
class PaletteForScope {
 public:
  explicit PaletteForScope(bool dark);
  ~PaletteForScope();
  PaletteForScope(const PaletteForScope&) = delete;
  PaletteForScope& operator=(const PaletteForScope&) = delete;

 private:
  QPalette before_;
};

// The pixels of an image, within `area` or all of them, for which `wanted`
// holds. `wanted` takes the pixel as QRgb, or as QColor (which drops alpha).
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& wanted);
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& wanted);

// What `paint` draws onto a white image of `size` at the device pixel ratio
// `ratio`, as a window's backing store is on a scaled screen.
QImage DrawnOnWhite(QSize size, qreal ratio, const std::function<void(QPainter*)>& paint);

// The pixels that differ between two images of the same size, such as two
// grabs of one control.
QList<QPoint> DifferingPixels(const QImage& a, const QImage& b);

// The decimal separator a test expects in the total: what CTest sets in
// TOVRIN_EXPECTED_SEPARATOR for a comma locale, else a period.
QString Separator();

// What a screen reader reads as a control's description.
QString DescriptionOf(QWidget* control);

// The name of the first symbol the current keyboard layout puts on the key
// with this X key code, as xdotool takes it ("Cyrillic_es" on the C key
// under "ru"); empty if it cannot be read.
QString KeysymOn(int keycode);

// The X key codes of the keys that carry C, R and X on a US keyboard.
constexpr int kKeyC = 54;
constexpr int kKeyR = 27;
constexpr int kKeyX = 53;

// Calculate commands that fail the way no amount can make them fail: out of
// memory, and with some other standard exception whose text is kBrokenText.
void CalculateOutOfMemory(tovrin::CostForm&);
void CalculateBroken(tovrin::CostForm&);
extern const char kBrokenText[];

// Answers the next modal message box with Enter once it is up and has the
// focus, as a person would, and keeps what it said. Create it before the
// action that opens the box: the box runs its own event loop, in which the
// answer comes. Where no window can get the focus (a headless Wayland
// compositor has no keyboard), WhenShown answers once the box is shown.
class MessageBoxAnswer : public QObject {
 public:
  enum Wait { WhenFocused, WhenShown };
  QString objectName;
  QString said;     // title, then text
  QString title;    // the title alone
  QString details;  // informative text, then detailed text

  explicit MessageBoxAnswer(Wait wait = WhenFocused);

 private:
  QTimer poll_;
};

// Opens the total's context menu with a right click, as a person would,
// and picks the action with the given objectName by its menu letter, once
// the menu is up. Returns the texts of the menu's enabled actions.
QStringList PickFromTotalMenu(QWidget* form, const QString& action_name);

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
