// The window's typefaces, and what start-up gains on fonts.
//
// Captions are drawn in "OkayD" where the machine has it, otherwise in PT
// Sans Narrow, which is compiled into the program (assets/fonts/, with its
// licence) so that the fixed layout holds whatever fonts the machine has.
// The total is drawn in the narrow face alone. Everything else uses the
// desktop's own font.
//
// Start-up tuning lives here too, each piece saying what it saves; none of
// it changes what is drawn.
#pragma once

#include <QFont>
#include <thread>

namespace tovrin::ui {

// Red captions over the boxes and the total: 12 points, regular.
QFont CaptionFont();
// The total's 13-character texts in its 81-pixel label: 10 points.
QFont TotalFont();

// For a window in Chinese, Japanese or Korean (`translation` the language
// its translation declares: "zh_TW", "ja", "ko_KR"), the face fontconfig
// matches for that language goes after the designed families of the
// application font, the captions and the total, ahead of Qt's own
// fallbacks. Qt 6.4 asks
// fontconfig for a Han fallback without a language, so fontconfig's default
// (the language of LC_CTYPE, "en" under C.UTF-8) decides, and Traditional
// Chinese came out in a Japanese face. Call it once, before CaptionFont()
// or TotalFont() are first asked for. Any other language costs nothing.
// Where fontconfig has no face for the language, or there is no fontconfig,
// nothing changes.
void UseLanguageFace(const QString& translation);

// Starts fontconfig on another thread. Fontconfig's start (reading its
// configuration and the font caches) is the largest single piece of the
// window's start-up, and Qt would do it on the main thread at the window's
// first text. Made before the QApplication, it runs on a second core while
// Qt loads its platform plugin and connects to the display; Wait() before
// making the window. Fontconfig is thread-safe and keeps what it loaded, so
// Qt then finds it ready. Without fontconfig (not Linux) it does nothing.
// UseLanguageFace() waits for it before asking fontconfig itself.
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

}  // namespace tovrin::ui
