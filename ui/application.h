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
// language it speaks, how screen readers see its controls, and that an
// input method hands keys on in the order typed. Called once,
// right after the QApplication is made, by the program and by anything that
// must start exactly like it (the window tests, the start-up probe).
void SetUpApplication();

// Loads the window's own translation for the desktop's languages into
// `translator`, as SetUpApplication does; false where the window speaks
// English. (What the program says before that, StartupLanguage chooses
// the same way without Qt.)
bool LoadWindowTranslation(QTranslator& translator);

// Turns Qt's abort when no display can be reached (a page of advice, then
// SIGABRT and perhaps a core dump) into one line on standard error and exit
// status 1. Make one before the QApplication and call Started() once that
// exists: Qt's messages in between are held back, and passed on as usual
// when the start went well.
class StartupGuard {
 public:
  explicit StartupGuard(const char* program);
  ~StartupGuard();
  StartupGuard(const StartupGuard&) = delete;
  StartupGuard& operator=(const StartupGuard&) = delete;

  void Started();
};

}  // namespace tovrin::ui
