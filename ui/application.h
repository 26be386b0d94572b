// Who the program says it is, and how it starts.
#pragma once

class QTranslator;

namespace tovrin::ui {

// What must be settled before the QApplication is made, because Qt reads
// it as it starts: that an input method is asked about one key at a time.
// Called once, just before the QApplication, by the program and by anything
// that calls SetUpApplication.
void PrepareApplication();

// Everything the program sets up once the QApplication exists and before
// its window: its name, version and the desktop entry it belongs to, the
// language it speaks, how screen readers see its controls and how its keys
// reach one, and that an input method hands keys on in the order typed.
// Called once, right after the QApplication is made, by the program and by
// anything that must start exactly like it (the window tests, the start-up
// probe).
void SetUpApplication();

// Loads the window's own translation for the desktop's languages into
// `translator`; false where the window speaks English. The one choice of
// language for the window (SetUpApplication) and for what the program says
// before it exists (StartupGuard), and it works before the QApplication
// does. The first of the desktop's UI languages (LANGUAGE's, in order, else
// that of LC_ALL, LC_MESSAGES or LANG, each followed by the other names Qt
// knows for it) that the window speaks, where:
//   1. Chinese goes by its script: Traditional (zh_Hant, and zh_TW, zh_HK
//      and zh_MO, which write it) to the zh_TW translation, Simplified (zh,
//      zh_Hans, zh_CN, zh_SG and any other) to zh_CN.
//   2. Any other language is taken as written, then shorter by a part at a
//      time: de_AT finds de; pt, which Qt also names pt_BR, finds pt_BR.
// English, the source, where none is.
bool LoadWindowTranslation(QTranslator& translator);

// Turns Qt's abort when no display can be reached (a page of advice, then
// SIGABRT and perhaps a core dump) into one line on standard error and exit
// status 1. Make one before the QApplication and call Started() once that
// exists: Qt's messages in between are held back, and passed on as usual
// when the start went well. The line is in the window's language: the
// guard loads the window's translation (LoadWindowTranslation) for it when
// it is needed.
class StartupGuard {
 public:
  explicit StartupGuard(const char* program);
  ~StartupGuard();
  StartupGuard(const StartupGuard&) = delete;
  StartupGuard& operator=(const StartupGuard&) = delete;

  void Started();
};

}  // namespace tovrin::ui
