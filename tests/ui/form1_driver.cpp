#include "form1_driver.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

const QStringList kTabCycle = {"cmdCalculate",      "cmdReset",    "cmdExit",
                               "txtTransportation", "txtClothing", "txtTickets",
                               "txtFlowers",        "txtDinner",   "Picture1"};
const QStringList kBoxes = {"txtTransportation", "txtClothing", "txtTickets", "txtFlowers",
                            "txtDinner"};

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

// What xdotool wrote when it ended well; nullopt, with a warning saying why
// unless `quiet`, when it failed or took over 10 s.
std::optional<QByteArray> RunXdotool(const QStringList& arguments, bool quiet = false) {
#ifdef Q_OS_WIN
  // Under Wine the tests are Windows programs and xdotool is the host's.
  // Wine starts a host program but gives back no process to wait on and no
  // output to read, so the host's shell runs it (TOVRIN_XDOTOOL names the
  // script, TOVRIN_XDOTOOL_RESULTS a host folder) and leaves the exit status
  // in a file of this call's own.
  static int calls = 0;
  const QString result = QStringLiteral("%1/%2-%3")
                             .arg(qEnvironmentVariable("TOVRIN_XDOTOOL_RESULTS"))
                             .arg(QCoreApplication::applicationPid())
                             .arg(++calls);
  if (!QProcess::startDetached(
          QStringLiteral("Z:/bin/sh"),
          QStringList{qEnvironmentVariable("TOVRIN_XDOTOOL"), result} + arguments)) {
    if (!quiet)
      qWarning("xdotool %s could not be started",
               qPrintable(arguments.join(QLatin1Char(' '))));
    return std::nullopt;
  }
  QFile status(QStringLiteral("Z:") + result);
  const bool ended = QTest::qWaitFor([&] { return status.exists(); }, 10000);
  QFile output(QStringLiteral("Z:%1.out").arg(result));
  const bool read =
      ended && status.open(QIODevice::ReadOnly) && output.open(QIODevice::ReadOnly);
  const QByteArray said = read ? output.readAll() : QByteArray();
  const bool done = read && status.readAll().trimmed() == "0";
#else
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  const bool done = xdotool.waitForFinished(10000) &&
                    xdotool.exitStatus() == QProcess::NormalExit &&
                    xdotool.exitCode() == 0;
  const QByteArray said =
      done ? xdotool.readAllStandardOutput() : xdotool.readAllStandardError();
#endif
  if (!done) {
    if (!quiet)
      qWarning("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
               said.constData());
    return std::nullopt;
  }
  return said;
}

// The X window a top-level window is drawn in: its own id under X, and under
// Wine the one Wine keeps with the window's handle.
qulonglong XWindowOf(QWidget* form) {
#ifdef Q_OS_WIN
  return reinterpret_cast<qulonglong>(GetPropW(
      reinterpret_cast<HWND>(form->window()->winId()), L"__wine_x11_whole_window"));
#else
  return static_cast<qulonglong>(form->window()->winId());
#endif
}

// Whether the X server's input focus is on the form's window. Qt may call a
// window active a moment before the server sends keys there: after a modal
// box closes, the window manager's own hand-back of the focus and the
// program's request race, and a key sent in between is lost. Qt cannot
// tell; the server can.
bool ServerFocusIsOn(QWidget* form) {
  const auto focus = RunXdotool({QStringLiteral("getwindowfocus")}, /*quiet=*/true);
  return focus && focus->trimmed().toULongLong() == XWindowOf(form);
}

// WCAG's relative luminance.
double Luminance(QColor c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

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
  if (QApplication::activeWindow() != form) return QStringLiteral("(window not active)");
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

void Press(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(form->windowHandle(), key, modifiers);
}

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

void TypeInto(QWidget* form, const QString& box, const QString& text) {
  auto* edit = Control<QLineEdit>(form, box);
  edit->setFocus();
  for (const QChar c : text) QTest::keyClick(form->windowHandle(), c.toLatin1());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette() {
  QPalette dark;
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(group, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
  }
  return dark;
}

PaletteForScope::PaletteForScope(bool dark) : before_(QApplication::palette()) {
  if (dark) QApplication::setPalette(DarkPalette());
}

PaletteForScope::~PaletteForScope() { QApplication::setPalette(before_); }

QImage DrawnOnWhite(QSize size, qreal ratio, const std::function<void(QPainter*)>& paint) {
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(&painter);
  return image;
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& wanted) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += wanted(image.pixel(x, y));
  return count;
}

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& wanted) {
  return CountPixels(image, image.rect(), wanted);
}

QList<QPoint> DifferingPixels(const QImage& a, const QImage& b) {
  QList<QPoint> points;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) points << QPoint(x, y);
  return points;
}

MessageBoxAnswer::MessageBoxAnswer(Wait wait) {
  QObject::connect(&poll_, &QTimer::timeout, this, [this, wait] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (wait == WhenFocused && !box->isActiveWindow()) return;
    if (wait == WhenShown && !(box->windowHandle() && box->windowHandle()->isExposed()))
      return;
    poll_.stop();
    objectName = box->objectName();
    said = box->windowTitle() + QLatin1Char('\n') + box->text();
    title = box->windowTitle();
    details = box->informativeText() + QLatin1Char('\n') + box->detailedText();
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll_.start(10);
}

QStringList PickFromTotalMenu(QWidget* form, const QString& action_name) {
  QStringList enabled;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    poll.stop();
    for (QAction* action : menu->actions())
      if (action->isEnabled()) enabled << action->text();
    auto* action = menu->findChild<QAction*>(action_name);
    if (action == nullptr) {
      menu->close();
      return;
    }
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  poll.start(10);
  auto* total = Control(form, "lblTotalCost");
  const QPoint at = total->mapTo(form, QPoint(10, 10));
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
  if (!QTest::qWaitFor([&] { return !poll.isActive(); }, 5000)) enabled << "(no menu opened)";
  return enabled;
}

void WindowTest::init() { StartWindow(); }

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
  return separator.isEmpty() ? QStringLiteral(".") : separator;
}

QString DescriptionOf(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

QString KeysymOn(int keycode) {
  QProcess xmodmap;
  xmodmap.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
  if (!xmodmap.waitForFinished(10000)) return {};
  const QRegularExpression line(QStringLiteral("^keycode\\s+%1 = (\\S+)").arg(keycode),
                                QRegularExpression::MultilineOption);
  return line.match(QString::fromLatin1(xmodmap.readAllStandardOutput())).captured(1);
}

const char kBrokenText[] = "something broke";
void CalculateOutOfMemory(tovrin::CostForm&) { throw std::bad_alloc(); }
void CalculateBroken(tovrin::CostForm&) { throw std::runtime_error(kBrokenText); }
