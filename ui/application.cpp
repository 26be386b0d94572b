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
#include "ui/startup_language.h"

namespace tovrin::ui {
namespace {

// The window in the desktop's language: the calculator's own words,
// compiled in, and Qt's own (the message box's button, the boxes' context
// menu) from the translations Qt installs (compiled in on Windows), for the
// same language, so the two never disagree. The language is the first of the
// desktop's UI languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the
// calculator speaks; English, the source, where none is. The numbers follow
// the numeric locale alone: a German window on an English system still
// writes 12.5. Chinese, Japanese and Korean also bring the face fontconfig
// has for the language, so that each is drawn as it is written there.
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

}  // namespace

bool LoadWindowTranslation(QTranslator& translator) {
  return translator.load(QLocale::system(), QStringLiteral("tovrin"), QStringLiteral("_"),
                         QStringLiteral(":/i18n"));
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
  qt_workarounds::KeepInputMethodKeysInOrder();
}

namespace {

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
  // Said in the language the window would have spoken; Qt's translator is
  // not there yet, so the words come from the table compiled in.
  const std::string_view language = StartupLanguage(LanguageSettings::FromEnvironment());
  const std::string display = Variable("DISPLAY");
  const std::string wayland = Variable("WAYLAND_DISPLAY");
  std::string line;
  if (display.empty() && wayland.empty()) {
    line = StartupText(language, kNoDisplayText);
  } else {
    std::string names;
    if (!display.empty()) names = "DISPLAY=" + display;
    if (!display.empty() && !wayland.empty()) names += ", ";
    if (!wayland.empty()) names += "WAYLAND_DISPLAY=" + wayland;
    line = StartupText(language, kNoConnectionText);
    if (const std::size_t at = line.find("%1"); at != std::string::npos)
      line.replace(at, 2, names);
  }
  std::fprintf(stderr, "%s: %s\n", program_name, line.c_str());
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
