// Who the program says it is, and how it starts.
#pragma once

#include <thread>

// Starts fontconfig on another thread. Fontconfig's start (reading its
// configuration and the font caches) is the largest single piece of the
// window's start-up, and Qt would do it on the main thread at the window's
// first text. Made before the QApplication, it runs on a second core while
// Qt loads its platform plugin and connects to the display; Wait() before
// making the window. Fontconfig is thread-safe and keeps what it loaded, so
// Qt then finds it ready. Without fontconfig (not Linux) it does nothing.
class FontConfigStart {
 public:
  FontConfigStart();
  ~FontConfigStart();
  FontConfigStart(const FontConfigStart&) = delete;
  FontConfigStart& operator=(const FontConfigStart&) = delete;

  void Wait();

 private:
  std::thread loading_;
};

// Everything the program sets up once the QApplication exists and before
// its window: its name, version and the desktop entry it belongs to, the
// language it speaks, and how screen readers see its controls. Called once, right after
// the QApplication is made, by the program and by anything that must start exactly like
// it (the window tests, the start-up probe).
void SetUpApplication();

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
