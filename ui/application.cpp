#include "ui/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/identity.h"
#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui {
namespace {

// The window in the desktop's language: the calculator's own words,
// compiled in, and Qt's own (the message box's button, the boxes' context
// menu) from the translations Qt installs (compiled in on Windows), for the
// same language, so the two never disagree. The language is the one
// LoadWindowTranslation chooses; English, the source, where it finds none.
// Qt's words follow the translation found, not the locale: zh_HK's window
// is zh_TW's, and so is its menu. The numbers follow the numeric locale
// alone: a German window on an English system still writes 12.5. Chinese,
// Japanese and Korean also bring the face fontconfig has for the language,
// so that each is drawn as it is written there.
void InstallTranslations() {
  auto* own = new QTranslator(qApp);
  if (!LoadWindowTranslation(*own)) {
    delete own;
    return;
  }
  QCoreApplication::installTranslator(own);
  UseLanguageFace(own->language());
  auto* qt = new QTranslator(qApp);
#ifdef TOVRIN_QT_TRANSLATIONS
  // Compiled in where there is no system Qt to take them from (Windows).
  const QString qt_translations = QStringLiteral(TOVRIN_QT_TRANSLATIONS);
#else
  const QString qt_translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
  if (qt->load(QStringLiteral("qtbase_") + own->language(), qt_translations)) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
}

// The translation that serves one of the desktop's UI languages as Qt names
// them ("de", "pt-BR", "zh-Hant-HK"), named as the files are ("de", "pt_BR").
// Qt's own QTranslator::load(QLocale) goes from zh_Hant_HK to zh_Hant and
// zh, never to zh_TW, and from zh_SG to zh, never to zh_CN; QLocale knows
// the script each writes.
QString TranslationName(const QString& ui_language) {
  const QLocale locale(ui_language);
  if (locale.language() == QLocale::Chinese) {
    return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                : QStringLiteral("zh_CN");
  }
  return QString(ui_language).replace(u'-', u'_');
}

}  // namespace

bool LoadWindowTranslation(QTranslator& translator) {
  // QLocale::system() needs no QApplication: on Linux it reads the
  // environment, on Windows the user's settings. Each name is tried as
  // written, then shorter by a part at a time, as QTranslator::load(QString,
  // QString) does with a file name.
  for (const QString& ui_language : QLocale::system().uiLanguages()) {
    if (translator.load(QStringLiteral("tovrin_") + TranslationName(ui_language),
                        QStringLiteral(":/i18n")))
      return true;
  }
  return false;
}

void PrepareApplication() { qt_workarounds::AskInputMethodInTurn(); }

void SetUpApplication() {
  // The name is also the window class on X11, which the desktop entry's
  // StartupWMClass names; the desktop file name is the app id on Wayland.
  QGuiApplication::setApplicationName(QStringLiteral(TOVRIN_APP_NAME));
  QGuiApplication::setApplicationVersion(QStringLiteral(TOVRIN_VERSION_SHOWN));
  QGuiApplication::setDesktopFileName(QStringLiteral(TOVRIN_APP_ID));
  InstallTranslations();
  InstallAccessibleInterfaces();
  // Keys reach a screen reader before the window, one answer per key (X11
  // and Wayland; elsewhere this does nothing).
  qt_workarounds::ForwardKeysToScreenReader();
  // Keys typed through an input method reach the boxes in the order typed
  // (X11; elsewhere this does nothing).
  qt_workarounds::KeepInputMethodKeysInOrder();
}

namespace {

// What the program says when it cannot open its window, translated with the
// window's words under this context.
constexpr char kStartupContext[] = "tovrin::ui::StartupGuard";
//: The program's name and a colon come before this line, on the terminal.
constexpr const char* kNoDisplayText = QT_TRANSLATE_NOOP(
    "tovrin::ui::StartupGuard",
    "cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
//: The program's name and a colon come before this line, on the terminal.
//: %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.
constexpr const char* kNoConnectionText =
    QT_TRANSLATE_NOOP("tovrin::ui::StartupGuard",
                      "cannot open its window: could not connect to the display (%1)");

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// Start-up happens once, on one thread, before any other thread exists.
const char* program_name = "";
bool starting = false;
std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!starting) {
    previous(type, context, text);
    return;
  }
  if (type != QtFatalMsg) {
    held.push_back({type, context.category != nullptr ? context.category : "", text});
    return;
  }
  // The one fatal error before the application exists is that no platform
  // plugin could start, which on a desktop means no display to talk to.
  // Said in the language the window would have spoken, by the guard's own
  // translator: the application's translators are not installed yet.
  const std::string display = Variable("DISPLAY");
  const std::string wayland = Variable("WAYLAND_DISPLAY");
  const bool no_display = display.empty() && wayland.empty();
  const char* english = no_display ? kNoDisplayText : kNoConnectionText;
  // Loaded here, on the one path that needs it, so that a start that goes
  // well loads the window's translation once, in InstallTranslations.
  QTranslator words;
  LoadWindowTranslation(words);
  QString line = words.translate(kStartupContext, english);
  if (line.isEmpty()) line = QString::fromUtf8(english);
  if (!no_display) {
    std::string names;
    if (!display.empty()) names = "DISPLAY=" + display;
    if (!display.empty() && !wayland.empty()) names += ", ";
    if (!wayland.empty()) names += "WAYLAND_DISPLAY=" + wayland;
    line.replace(QStringLiteral("%1"), QString::fromStdString(names));
  }
  std::fprintf(stderr, "%s: %s\n", program_name, line.toUtf8().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

StartupGuard::StartupGuard(const char* program) {
  program_name = program;
  starting = true;
  previous = qInstallMessageHandler(HoldOrFail);
}

void StartupGuard::Started() {
  starting = false;
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previous(message.type, context, message.text);
  }
  held.clear();
}

StartupGuard::~StartupGuard() {
  Started();
  qInstallMessageHandler(previous);
}

}  // namespace tovrin::ui
