// What the program says before Qt can translate for it: the line it prints
// when it cannot open its window comes before the QApplication, so before
// the translators. Its texts are translated with the window's, in
// ui/i18n/tovrin_LANG.ts (context tovrin::ui::StartupGuard); the build
// compiles each finished translation of them into a table here
// (tools/codegen/startup_texts_table.cpp), so that choosing one reads no
// file and starts no part of Qt.
#pragma once

#include <QtGlobal>  // QT_TRANSLATE_NOOP: no code, only the mark lupdate looks for
#include <string>
#include <string_view>

namespace tovrin::ui {

// The texts, in English, as lupdate finds them for the translators.
//: The program's name and a colon come before this line, on the terminal.
inline constexpr const char* kNoDisplayText = QT_TRANSLATE_NOOP(
    "tovrin::ui::StartupGuard",
    "cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
//: The program's name and a colon come before this line, on the terminal.
//: %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.
inline constexpr const char* kNoConnectionText =
    QT_TRANSLATE_NOOP("tovrin::ui::StartupGuard",
                      "cannot open its window: could not connect to the display (%1)");

// The variables that name the user's languages, as the environment holds
// them; an unset one is empty.
struct LanguageSettings {
  std::string language;     // LANGUAGE: languages in order, separated by ':'
  std::string lc_all;       // LC_ALL
  std::string lc_messages;  // LC_MESSAGES
  std::string lang;         // LANG

  static LanguageSettings FromEnvironment();
};

// The translation the window takes for these settings, named as its file
// is ("de", "pt_BR"), or "" for English: the same one Qt's translator
// loads (see InstallTranslations). That is the first of the languages in
// LANGUAGE that the window speaks, or, with LANGUAGE unset, the language of
// LC_ALL, else LC_MESSAGES, else LANG. A language with a territory falls
// back to the language alone ("de_AT" finds "de"), and a language finds
// the territory Qt holds most likely for it as written ("pt" finds "pt_BR",
// "zh_Hant" finds "zh_TW", "zh_HK" finds none).
std::string_view StartupLanguage(const LanguageSettings& settings);

// `english` (one of the texts above) in `language`, as StartupLanguage
// names it; `english` itself for English and where the table has no
// finished translation.
const char* StartupText(std::string_view language, const char* english);

}  // namespace tovrin::ui
