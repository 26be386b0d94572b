#include "ui/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QString>
#include <QStringList>
#include <algorithm>

#ifdef TOVRIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tovrin::ui {
namespace {

// The narrow face compiled into the program, PT Sans Narrow: its captions
// come out a little narrower than designed, so "Cost of Tickets" and "Total
// Cost" stay inside the window's right edge and the longest total
// ("-1.234568E+07") inside its label, whatever fonts the machine has.
//
// Start-up: registered from the bytes compiled into the program, where they
// lie. Registered by its resource path, Qt 6.4 would copy the whole face
// (384 KB) into memory twice, once to register it and again to open it, and
// every page of both copies is a page fault at start-up. The resource is
// stored uncompressed (see ui/CMakeLists.txt), so FreeType reads only the
// tables and glyphs it needs, straight from the program's read-only data.
const QString& NarrowFamily() {
  static const QString family = [] {
    const QResource face(QStringLiteral(":/assets/fonts/PTN57F.ttf"));
    const QByteArray bytes =
        face.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()),
                                      static_cast<qsizetype>(face.size()))
            : face.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    return QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return family;
}

// The face UseLanguageFace() found for the window's language, or none.
QString& LanguageFace() {
  static QString face;
  return face;
}

// Fontconfig's start on its second thread while it runs; made and used on
// the main thread alone.
FontConfigStart* starting = nullptr;

#ifdef TOVRIN_HAVE_FONTCONFIG
// The language as fontconfig names it, for the languages written in Han or
// Hangul, or nothing. Chinese keeps its territory: zh-tw and zh-hk are
// Traditional, zh-cn and zh-sg Simplified. Japanese and Korean drop it,
// because fontconfig knows them only bare ("ko-kr" matches no Korean face).
QByteArray HanOrHangulLanguage(const QString& translation) {
  const QString language = translation.section(QLatin1Char('_'), 0, 0);
  if (language == QLatin1String("ja") || language == QLatin1String("ko"))
    return language.toLatin1();
  if (language == QLatin1String("zh"))
    return translation.toLower().replace(QLatin1Char('_'), QLatin1Char('-')).toLatin1();
  return {};
}

// The family of the sans-serif face fontconfig matches for `language`, if
// that face covers the language; a machine without one gets its Latin
// sans-serif back, which adds nothing.
QString MatchedFace(const QByteArray& language) {
  FcPattern* pattern = FcNameParse(
      reinterpret_cast<const FcChar8*>(("sans-serif:lang=" + language).constData()));
  if (pattern == nullptr) return {};
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return {};
  QString face;
  FcLangSet* covered = nullptr;
  FcChar8* family = nullptr;
  if (FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
      FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(language.constData())) !=
          FcLangDifferentLang &&
      FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    face = QString::fromUtf8(reinterpret_cast<const char*>(family));
  }
  FcPatternDestroy(match);
  return face;
}
#endif

// Whether a family is installed: among the families the font database
// lists, which name a family "Family [Foundry]" where two foundries make one.
// Start-up: not QFontDatabase::hasFamily, which in Qt 6.4 first has
// fontconfig resolve the name as an alias (a million instructions) and so
// can also answer yes for a face that merely stands in for it.
bool Installed(const QString& family) {
  const QStringList installed = QFontDatabase::families();
  return std::any_of(installed.begin(), installed.end(), [&](const QString& listed) {
    return listed.compare(family, Qt::CaseInsensitive) == 0 ||
           listed.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive);
  });
}

}  // namespace

QFont CaptionFont() {
  // Start-up: asked once, by name. A family that is not installed, named
  // first in a font's families, sends Qt through fontconfig's fallbacks for
  // every font made from it, a twentieth of the whole start.
  static const QStringList families = [] {
    const QString designed = QStringLiteral("OkayD");
    QStringList chosen{NarrowFamily()};
    if (Installed(designed)) chosen.prepend(designed);
    if (!LanguageFace().isEmpty()) chosen.append(LanguageFace());
    return chosen;
  }();
  QFont font;
  font.setFamilies(families);
  // Regular weight, upright, neither underlined nor struck out: a QFont's
  // defaults.
  font.setPointSize(12);
  return font;
}

QFont TotalFont() {
  // The usual desktop fonts are too wide for the label; the narrow face is
  // not.
  static const QStringList families = [] {
    QStringList chosen{NarrowFamily()};
    if (!LanguageFace().isEmpty()) chosen.append(LanguageFace());
    return chosen;
  }();
  QFont font;
  font.setFamilies(families);
  font.setPointSize(10);
  return font;
}

void UseLanguageFace(const QString& translation) {
#ifdef TOVRIN_HAVE_FONTCONFIG
  const QByteArray language = HanOrHangulLanguage(translation);
  if (language.isEmpty()) return;
  // Asked while fontconfig is still starting on the other thread, it would
  // start a second time here, reading everything again.
  if (starting != nullptr) starting->Wait();
  LanguageFace() = MatchedFace(language);
  if (LanguageFace().isEmpty()) return;
  // Buttons, boxes and message boxes: the desktop's font first, for
  // everything it has, then the language's face for the rest.
  QFont font = QGuiApplication::font();
  QStringList families = font.families();
  if (families.isEmpty()) families << font.family();
  if (families.contains(LanguageFace())) return;
  families << LanguageFace();
  font.setFamilies(families);
  QGuiApplication::setFont(font);
#else
  (void)translation;
#endif
}

FontConfigStart::FontConfigStart() {
#ifdef TOVRIN_HAVE_FONTCONFIG
  loading_ = std::thread([] { FcInit(); });
  starting = this;
#endif
}

FontConfigStart::~FontConfigStart() {
  Wait();
  if (starting == this) starting = nullptr;
}

void FontConfigStart::Wait() {
  if (loading_.joinable()) loading_.join();
}

}  // namespace tovrin::ui
