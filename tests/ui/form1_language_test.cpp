// The window in one of the languages it ships. CTest runs this once per
// language, with LANGUAGE naming it and the numeric locale left at C, as a
// person whose desktop speaks that language over English number settings.
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "driver_message_boxes.h"
#include "driver_x_keys.h"
#include "form1_controls.h"
#include "form1_driver.h"

namespace {

// Every control with a text of its own, and that text in English.
struct Shown {
  const char* name;
  const char* english;
};
constexpr Shown kShown[] = {
    {"cmdCalculate", "&Calculate"},  {"cmdReset", "&Reset"},
    {"cmdExit", "E&xit"},            {"Label1", "Cost of Transportation"},
    {"Label2", "Cost of Clothing"},  {"Label3", "Cost of Tickets"},
    {"Label4", "Cost of Flowers"},   {"Label5", "Cost of Dinner"},
    {"Label6", "Total Cost"},
};

QString TextOf(QWidget* control) {
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  return {};
}

// The name of the key symbol that types a letter, as xdotool finds it on
// whatever layout is loaded: the letter itself for ASCII, X's name for any
// other letter an access key of a shipped language may use (Cyrillic,
// Arabic, Hebrew, Turkish); empty for a letter this does not know.
QString KeysymFor(QChar c) {
  const char16_t lower = c.toLower().unicode();
  if (lower < 0x80) return QString(QChar(lower));
  // а to я, U+0430 to U+044F, in X's names.
  static const char* const kRussian[] = {
      "a",    "be", "ve", "ghe",   "de",  "ie",    "zhe",      "ze",   "i",        "shorti", "ka",
      "el",   "em", "en", "o",     "pe",  "er",    "es",       "te",   "u",        "ef",     "ha",
      "tse",  "che", "sha", "shcha", "hardsign", "yeru", "softsign", "e", "yu", "ya"};
  if (lower >= 0x430 && lower <= 0x44F)
    return QStringLiteral("Cyrillic_") + QLatin1String(kRussian[lower - 0x430]);
  // The other Ukrainian letters, and the Turkish ones beside ASCII.
  static constexpr std::pair<char16_t, const char*> kOthers[] = {
      {u'\u0454', "Ukrainian_ie"}, {u'\u0456', "Ukrainian_i"},
      {u'\u0457', "Ukrainian_yi"}, {u'\u0491', "Ukrainian_ghe_with_upturn"},
      {u'\u00E7', "ccedilla"},     {u'\u011F', "gbreve"},
      {u'\u0131', "idotless"},     {u'\u00F6', "odiaeresis"},
      {u'\u015F', "scedilla"},     {u'\u00FC', "udiaeresis"}};
  for (const auto& [letter, name] : kOthers) {
    if (lower == letter) return QLatin1String(name);
  }
  // Arabic letters, hamza U+0621 to ghain U+063A and feh U+0641 to yeh
  // U+064A.
  static const char* const kArabic[] = {
      "hamza",      "maddaonalef", "hamzaonalef", "hamzaonwaw", "hamzaunderalef",
      "hamzaonyeh", "alef",        "beh",         "tehmarbuta", "teh",
      "theh",       "jeem",        "hah",         "khah",       "dal",
      "thal",       "ra",          "zain",        "seen",       "sheen",
      "sad",        "dad",         "tah",         "zah",        "ain",
      "ghain"};
  static const char* const kArabicAfterTatweel[] = {
      "feh", "qaf", "kaf", "lam", "meem", "noon", "ha", "waw", "alefmaksura", "yeh"};
  if (lower >= 0x621 && lower <= 0x63A)
    return QStringLiteral("Arabic_") + QLatin1String(kArabic[lower - 0x621]);
  if (lower >= 0x641 && lower <= 0x64A)
    return QStringLiteral("Arabic_") + QLatin1String(kArabicAfterTatweel[lower - 0x641]);
  // Hebrew, alef U+05D0 to tav U+05EA.
  static const char* const kHebrew[] = {
      "aleph",     "bet",      "gimel", "dalet",     "he",   "waw",     "zain",
      "chet",      "tet",      "yod",   "finalkaph", "kaph", "lamed",   "finalmem",
      "mem",       "finalnun", "nun",   "samech",    "ayin", "finalpe", "pe",
      "finalzade", "zade",     "qoph",  "resh",      "shin", "taw"};
  if (lower >= 0x5D0 && lower <= 0x5EA)
    return QStringLiteral("hebrew_") + QLatin1String(kHebrew[lower - 0x5D0]);
  return {};
}

// A button's caption as the button shows it: the access key's '&' gone,
// "&&" shown as one '&'.
QString WithoutAccessKeyMark(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == '&' && i + 1 < caption.size()) ++i;
    shown += caption.at(i);
  }
  return shown;
}

// The glyphs a text is drawn with in a font, in the order of their
// indexes, with the character at `marked` underlined as an access key is
// (-1: none).
QList<quint32> GlyphsOf(const QString& text, const QFont& font, qsizetype marked) {
  QTextLayout layout(text, font);
  if (marked >= 0) {
    QTextLayout::FormatRange underline;
    underline.start = static_cast<int>(marked);
    underline.length = 1;
    underline.format.setFontUnderline(true);
    layout.setFormats({underline});
  }
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<quint32> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) glyphs << run.glyphIndexes();
  std::sort(glyphs.begin(), glyphs.end());
  return glyphs;
}

// What of a text would be drawn as a box for want of a glyph, in the given
// font: the text is laid out as a control lays it out, Qt choosing a face
// for each run of it (the font's own, or a fallback fontconfig finds), and
// every glyph must be a real one, never a face's "missing glyph" (index 0).
// Each character is also laid out alone, so a problem names the character
// and the face Qt took for it.
QStringList MissingGlyphs(const QString& text, const QFont& font) {
  const auto runs = [&font](const QString& laid_out) {
    QTextLayout layout(laid_out, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
  };
  QStringList problems;
  for (const QGlyphRun& run : runs(text)) {
    if (run.glyphIndexes().contains(0))
      problems << QString("\"%1\" has a missing glyph in %2")
                      .arg(text, run.rawFont().familyName());
  }
  for (const char32_t c : text.toUcs4()) {
    const QString character = QString::fromUcs4(&c, 1);
    if (QChar::isSpace(c)) continue;
    QStringList faces;
    bool drawn = false;
    for (const QGlyphRun& run : runs(character)) {
      faces << run.rawFont().familyName();
      drawn = drawn ||
              (run.rawFont().supportsCharacter(c) && !run.glyphIndexes().contains(0));
    }
    if (!drawn) {
      problems << QString("%1 (U+%2) in \"%3\" is not in %4")
                      .arg(character)
                      .arg(static_cast<uint>(c), 4, 16, QChar('0'))
                      .arg(text,
                           faces.isEmpty() ? QString("any face") : faces.join(", "));
    }
  }
  return problems;
}

// The window as it starts in the given direction, whatever the language's.
std::unique_ptr<Form1> WindowIn(Qt::LayoutDirection direction) {
  const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(direction);
  auto form = std::make_unique<Form1>();
  QGuiApplication::setLayoutDirection(before);
  return form;
}

// What does not fit: a control outside the window or over another, a
// button's caption wider than its button, a long total wider than its label.
QStringList FitProblems(QWidget* form) {
  QStringList problems;
  const auto controls = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* a : controls) {
    if (!form->rect().contains(a->geometry()))
      problems << a->objectName() + " leaves the window: " + TextOf(a);
    for (QWidget* b : controls) {
      if (a != b && a->geometry().intersects(b->geometry()))
        problems << a->objectName() + " overlaps " + b->objectName();
    }
    if (auto* button = qobject_cast<QPushButton*>(a)) {
      if (button->sizeHint().width() > button->width() ||
          button->sizeHint().height() > button->height())
        problems << QString("%1 needs %2 x %3 px")
                        .arg(button->text())
                        .arg(button->sizeHint().width())
                        .arg(button->sizeHint().height());
    }
  }
  auto* total = form->findChild<QLabel*>("lblTotalCost");
  const QString kept = total->text();
  for (const char* text : {"-1.234568E+07", "-8.888888E+38", "-0.0008888888", "-3.402823E+38"}) {
    total->setText(text);
    if (total->sizeHint().width() > total->width())
      problems << QString("the total %1 needs %2 px").arg(text).arg(total->sizeHint().width());
  }
  total->setText(kept);
  return problems;
}

// The fonts desktops give their buttons, as a test's rows: GNOME, KDE and
// Xfce, and GNOME's a quarter larger. (GNOME's large-text setting itself,
// Xft.dpi 120, makes Qt 6 scale the whole window by 1.25, captions, buttons
// and all, so what fits at 96 dpi fits there.)
void AddDesktopFontRows() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<double>("points");
  QTest::newRow("GNOME, Cantarell 11") << "Cantarell" << 11.0;
  QTest::newRow("KDE, Noto Sans 10") << "Noto Sans" << 10.0;
  QTest::newRow("Xfce, DejaVu Sans 10") << "DejaVu Sans" << 10.0;
  QTest::newRow("Cantarell 11 x 1.25") << "Cantarell" << 13.75;
}

// Other names a desktop may give the language a run's window speaks
// (LANGUAGE names it as its file is), each as the variable that says it:
// the window under each must be the same. Every language is also reached
// through LANG=CODE.UTF-8. Chinese goes by its script alone, wherever it is
// written: Qt's own search would go from zh_Hant_HK to zh_Hant and zh,
// never to zh_TW.
struct OtherName {
  const char* language;
  const char* variable;
  const char* value;
};
constexpr OtherName kOtherNames[] = {
    {"zh_TW", "LANG", "zh_HK.UTF-8"},       {"zh_TW", "LANG", "zh_MO.UTF-8"},
    {"zh_TW", "LANGUAGE", "zh_Hant"},       {"zh_TW", "LANGUAGE", "zh_HK:de"},
    {"zh_TW", "LANGUAGE", "zh_Hant_HK"},    {"zh_CN", "LANGUAGE", "zh"},
    {"zh_CN", "LANGUAGE", "zh_Hans"},       {"zh_CN", "LANG", "zh_SG.UTF-8"},
    {"zh_CN", "LANGUAGE", "zh_Hans_HK:de"}, {"pt_BR", "LANGUAGE", "pt"},
    {"de", "LANG", "de_AT.UTF-8"},
};

constexpr char kSayTheWordsFlag[] = "--say-the-windows-words";

// What a window shows of its language: its title, a button's caption, and
// Qt's own first word in a box's context menu.
QString WordsOf(QWidget* form) {
  auto* box = Control<QLineEdit>(form, QStringLiteral("txtClothing"));
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  return QStringList{form->windowTitle(),
                     Control<QPushButton>(form, "cmdCalculate")->text(),
                     menu->actions().constFirst()->text().section(u'\t', 0, 0)}
      .join(u'|');
}

// In a child: the window as the program starts it here, and what it says.
int SayTheWindowsWords(int argc, char* argv[]) {
  tovrin::ui::PrepareApplication();
  QApplication app(argc, argv);
  tovrin::ui::SetUpApplication();
  Form1 form;
  std::printf("%s\n", WordsOf(&form).toUtf8().constData());
  return 0;
}

}  // namespace

class Form1LanguageTest : public WindowTest {
  Q_OBJECT

 private slots:
  void nothingShownIsLeftInEnglish_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    for (const Shown& shown : kShown) QTest::newRow(shown.name) << shown.name << shown.english;
  }
  void nothingShownIsLeftInEnglish() {
    QFETCH(QString, name);
    QFETCH(QString, english);
    QWidget* control = Control(form_.get(), name);
    const QString text = TextOf(control);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text != english, qPrintable(text));
    // Tool tips and the names a screen reader reads go with them.
    if (!control->toolTip().isEmpty()) {
      QVERIFY2(!control->toolTip().contains(QString(english).remove('&')),
               qPrintable(control->toolTip()));
    }
  }

  void titleAndPictureSpeakTheLanguage() {
    QVERIFY2(form_->windowTitle() != "Tovrin Cost Calculator", qPrintable(form_->windowTitle()));
    const QString picture = Control(form_.get(), "Picture1")->accessibleName();
    QVERIFY2(picture != "Picture of a dancing couple", qPrintable(picture));
    for (const QString& box : kBoxes) {
      const QString tip = Control(form_.get(), box)->toolTip();
      QVERIFY2(!tip.startsWith("Cost of "), qPrintable(tip));
    }
  }

  // What a screen reader says of the total uses the words the screen shows
  // above it: the total's own description, and Reset's after Calculate.
  void totalIsSpokenInItsCaptionsWords() {
    const QString caption = Control<QLabel>(form_.get(), "Label6")->text();
    QCOMPARE(DescriptionOf(Control(form_.get(), "lblTotalCost")), caption);
    TypeInto(form_.get(), "txtDinner", "60");
    Control<QPushButton>(form_.get(), "cmdCalculate")->click();
    const QString spoken = DescriptionOf(Control(form_.get(), "cmdReset"));
    QVERIFY2(spoken.contains(caption) && spoken.contains("60"),
             qPrintable(spoken + " does not say " + caption));
  }

  // Every caption whole inside the window and clear of every other control;
  // every button's caption inside its button; the longest totals inside
  // the total.
  void everythingFits() {
    const QStringList problems = FitProblems(form_.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  // The same at the fonts desktops give their buttons.
  void everythingFitsAtTheDesktopFonts_data() { AddDesktopFontRows(); }
  void everythingFitsAtTheDesktopFonts() {
    QFETCH(QString, family);
    QFETCH(double, points);
    QFont desktop(family);
    desktop.setPointSizeF(points);
    QVERIFY2(QFontInfo(desktop).family() == family, qPrintable(QFontInfo(desktop).family()));
    const QFont before = QApplication::font();
    QApplication::setFont(desktop);
    // A window started with that font, and one open when the font changed.
    auto form = std::make_unique<Form1>();
    const bool shown = ShowAndActivate(form.get());
    QStringList problems = FitProblems(form.get()) + FitProblems(form_.get());
    // The three captions in one size, so the buttons read as a set.
    // The open window follows the desktop's new font as the new one has it.
    QSet<qreal> sizes;
    for (const char* name : {"cmdCalculate", "cmdReset", "cmdExit"}) {
      const QFont font = Control(form.get(), name)->font();
      sizes.insert(font.pointSizeF());
      if (Control(form_.get(), name)->font() != font)
        problems << QString("%1 in the open window did not follow the new font").arg(name);
    }
    if (sizes.size() != 1) problems << QString("the buttons' captions differ in size");
    QApplication::setFont(before);
    QVERIFY(shown);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  // Every character of every caption and button is drawn from a face that
  // has it, never as a box: what the narrow face and the desktop's font lack
  // (Chinese, Japanese, Arabic, Hebrew) comes from the machine's fonts
  // through fontconfig, at the window's own fonts and at the desktops'.
  void everyCharacterHasAGlyph_data() {
    AddDesktopFontRows();
    QTest::newRow("the application's font") << QString() << 0.0;
  }
  void everyCharacterHasAGlyph() {
    QFETCH(QString, family);
    QFETCH(double, points);
    const QFont before = QApplication::font();
    if (!family.isEmpty()) {
      QFont desktop(family);
      desktop.setPointSizeF(points);
      QApplication::setFont(desktop);
    }
    auto form = std::make_unique<Form1>();
    // Shown, so each button has fitted its caption's font to its size.
    const bool shown = ShowAndActivate(form.get());
    QStringList problems;
    for (const Shown& control : kShown) {
      QWidget* widget = Control(form.get(), control.name);
      const QString text = qobject_cast<QPushButton*>(widget)
                               ? WithoutAccessKeyMark(TextOf(widget))
                               : TextOf(widget);
      for (const QString& problem : MissingGlyphs(text, widget->font()))
        problems << QString(control.name) + ": " + problem;
    }
    QApplication::setFont(before);
    QVERIFY(shown);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  // Han and Hangul drawn in the face made for the window's language, as
  // fontconfig matches it for that language: Traditional Chinese in a
  // Traditional face, never the Japanese one fontconfig picks for Han when
  // asked without a language (as Qt asks, under C.UTF-8 or an English
  // LANG). One row per language written in them, naming the face the
  // machines the tests run on have (Noto Sans CJK); the others' row checks
  // that their captions have neither script, so a new such language cannot
  // come without a row.
  void hanAndHangulInTheLanguagesOwnFace_data() {
    QTest::addColumn<QString>("face");
    static constexpr std::pair<const char*, const char*> kFaces[] = {
        {"zh_CN", "Noto Sans CJK SC"},
        {"zh_TW", "Noto Sans CJK TC"},
        {"ja", "Noto Sans CJK JP"},
        {"ko", "Noto Sans CJK KR"}};
    const QString language = qEnvironmentVariable("LANGUAGE");
    for (const auto& [name, face] : kFaces) {
      if (language == QLatin1String(name)) {
        QTest::newRow(name) << QString(face);
        return;
      }
    }
    QTest::newRow("neither Han nor Hangul") << QString();
  }
  void hanAndHangulInTheLanguagesOwnFace() {
    QFETCH(QString, face);
    QStringList problems;
    int written = 0;
    for (const Shown& control : kShown) {
      QWidget* widget = Control(form_.get(), control.name);
      const QString text = qobject_cast<QPushButton*>(widget)
                               ? WithoutAccessKeyMark(TextOf(widget))
                               : TextOf(widget);
      for (const char32_t c : text.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        if (script != QChar::Script_Han && script != QChar::Script_Hangul) continue;
        ++written;
        const QString character = QString::fromUcs4(&c, 1);
        if (face.isEmpty()) {
          problems << QString("%1: %2 is Han or Hangul, and no row names the face for %3")
                          .arg(control.name, character, qEnvironmentVariable("LANGUAGE"));
          continue;
        }
        QTextLayout layout(character, widget->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
          if (run.rawFont().familyName() != face)
            problems << QString("%1: %2 in \"%3\" is drawn in %4")
                            .arg(control.name, character, text,
                                 run.rawFont().familyName());
        }
      }
    }
    if (!face.isEmpty()) QVERIFY2(written > 0, "no caption has Han or Hangul");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  // Under a right-to-left language (Arabic, Hebrew) the window reads from
  // the right: every control at its place mirrored across the client area.
  // Under the others every control keeps its designed place. The direction
  // is the one the table of languages gives (TOVRIN_EXPECTED_DIRECTION), and
  // Qt's locale for the language must agree, since the window takes it from
  // Qt's own translation.
  void windowTakesTheLanguagesDirection_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kControls) QTest::newRow(qPrintable(name)) << name;
  }
  void windowTakesTheLanguagesDirection() {
    QFETCH(QString, name);
    const QString expected = qEnvironmentVariable("TOVRIN_EXPECTED_DIRECTION");
    QVERIFY2(expected == "ltr" || expected == "rtl",
             "TOVRIN_EXPECTED_DIRECTION must be ltr or rtl");
    const Qt::LayoutDirection direction =
        expected == "rtl" ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(QLocale(qEnvironmentVariable("LANGUAGE")).textDirection(), direction);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCOMPARE(form_->layoutDirection(), direction);
    const auto left_to_right = WindowIn(Qt::LeftToRight);
    QCOMPARE(form_->width(), left_to_right->width());
    const QRect designed = Control(left_to_right.get(), name)->geometry();
    const QRect shown = Control(form_.get(), name)->geometry();
    if (direction == Qt::RightToLeft) {
      QCOMPARE(shown, QRect(form_->width() - designed.x() - designed.width(),
                            designed.y(), designed.width(), designed.height()));
    } else {
      QCOMPARE(shown, designed);
    }
  }

  // The mark under an access key leaves its caption drawn as without it.
  // Qt lays the marked letter out apart from its neighbours to underline
  // it, so inside an Arabic word the letter and its neighbours would lose
  // their joins and the word would fall apart on the screen; an access key
  // there stands where the word does not join anyway (a first alef, a last
  // letter after one that joins nothing after it).
  void accessKeyMarkKeepsTheCaptionWhole_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::newRow("Calculate") << "cmdCalculate"
                               << "&Calculate";
    QTest::newRow("Reset") << "cmdReset"
                           << "&Reset";
    QTest::newRow("Exit") << "cmdExit"
                          << "E&xit";
    // The total's context menu, in the menus' font.
    QTest::newRow("the total's Copy") << QString() << "&Copy";
    QTest::newRow("the total's Select All") << QString() << "Select &All";
  }
  void accessKeyMarkKeepsTheCaptionWhole() {
    QFETCH(QString, control);
    QFETCH(QString, english);
    const QString caption =
        control.isEmpty()
            ? QCoreApplication::translate("Total", qPrintable(english))
            : TextOf(Control(form_.get(), control));
    const QFont font = control.isEmpty() ? QApplication::font("QMenu")
                                         : Control(form_.get(), control)->font();
    const QString shown = WithoutAccessKeyMark(caption);
    const qsizetype marked = caption.indexOf('&');
    QVERIFY2(marked >= 0 && marked < shown.size(), qPrintable(caption));
    QVERIFY2(GlyphsOf(shown, font, marked) == GlyphsOf(shown, font, -1),
             qPrintable(
                 QString("%1 is drawn otherwise with its access key marked").arg(shown)));
  }

  void accessKeysAreUniqueAndShown() {
    QSet<QKeySequence> keys;
    for (const char* name : {"cmdCalculate", "cmdReset", "cmdExit"}) {
      const QString caption = Control<QPushButton>(form_.get(), name)->text();
      const QKeySequence key = QKeySequence::mnemonic(caption);
      QVERIFY2(!key.isEmpty(), qPrintable(caption));
      QVERIFY2(!keys.contains(key), qPrintable(caption));
      keys.insert(key);
    }
  }

  // The access key typed on that language's usual keyboard layout, loaded
  // alone (CTest names it), calculates; the total follows the numeric locale
  // (C here), not the language.
  void accessKeyCalculatesWithTheNumericLocalesSeparator() {
    const QString layout = qEnvironmentVariable("TOVRIN_KEYBOARD_LAYOUT");
    QVERIFY2(!layout.isEmpty(), "run through CTest, which names the language's layout");
    const QString caption = Control<QPushButton>(form_.get(), "cmdCalculate")->text();
    const QString keysym = KeysymFor(caption.at(caption.indexOf('&') + 1));
    QVERIFY2(!keysym.isEmpty(), qPrintable(caption));
    TypeInto(form_.get(), "txtTransportation", "10.25");
    TypeInto(form_.get(), "txtDinner", "2.25");
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {layout}), 0);
    const bool pressed = PressOnServer(form_.get(), qPrintable("alt+" + keysym));
    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    QVERIFY(pressed);
    QCOMPARE(Total(), QString("12.5"));
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  // Alt with the key that carries C, R or X on a US keyboard, typed on the
  // language's own layout, runs that key's English command or nothing, never
  // another one: Alt+C is what the English window and its manual teach, and
  // it must not clear or close a window in another language. (Under the
  // Russian layout the C key types С, so a Reset captioned with it took it.)
  void englishAccessKeyPlacesRunNoOtherCommand_data() {
    QTest::addColumn<int>("keycode");
    QTest::addColumn<QString>("command");
    QTest::newRow("the C key") << kKeyC << "Calculate";
    QTest::newRow("the R key") << kKeyR << "Reset";
    QTest::newRow("the X key") << kKeyX << "Exit";
  }
  void englishAccessKeyPlacesRunNoOtherCommand() {
    QFETCH(int, keycode);
    QFETCH(QString, command);
    const QString layout = qEnvironmentVariable("TOVRIN_KEYBOARD_LAYOUT");
    QVERIFY2(!layout.isEmpty(), "run through CTest, which names the language's layout");
    TypeInto(form_.get(), "txtTickets", "80");
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {layout}), 0);
    const QString keysym = KeysymOn(keycode);
    const bool pressed =
        !keysym.isEmpty() && PressOnServer(form_.get(), qPrintable("alt+" + keysym));
    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    QVERIFY2(pressed, qPrintable("alt+" + keysym));

    const QString chord = "Alt+" + keysym + ", on the key of " + command + ",";
    if (command != "Calculate")
      QVERIFY2(Total().isEmpty(), qPrintable(chord + " calculated"));
    if (command != "Reset") {
      QVERIFY2(Texts() == QStringList({"", "", "80", "", ""}),
               qPrintable(chord + " cleared the window"));
    }
    if (command != "Exit")
      QVERIFY2(form_->isVisible(), qPrintable(chord + " closed the window"));
  }

  // The boxes that report an error speak the language too, and never with
  // an exception's text.
  void errorBoxesAreNotLeftInEnglish_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("englishTitle");
    QTest::addColumn<QString>("englishText");
    QTest::newRow("overflow")
        << 0 << "Overflow"
        << "Overflow: an amount or the total is too large to calculate.";
    QTest::newRow("out of memory")
        << 1 << "Out of memory"
        << "There is not enough memory to finish the calculation.";
    // Its title, "Error", is the Spanish word too.
    QTest::newRow("any other error")
        << 2 << QString() << "An unexpected error stopped the calculation.";
  }
  void errorBoxesAreNotLeftInEnglish() {
    QFETCH(int, which);
    QFETCH(QString, englishTitle);
    QFETCH(QString, englishText);
    form_.reset();
    if (which == 0)
      form_ = std::make_unique<Form1>();
    else
      form_ = std::make_unique<FailingForm1>(which == 1 ? FailingForm1::OutOfMemory
                                                        : FailingForm1::Broken);
    QVERIFY(ShowAndActivate(form_.get()));
    TypeInto(form_.get(), "txtTickets", "1e39");

    MessageBoxAnswer answer;
    // The box runs its own event loop inside the click, and is answered there.
    Control<QPushButton>(form_.get(), "cmdCalculate")->click();
    QTRY_VERIFY(!answer.said.isEmpty());
    if (!englishTitle.isEmpty())
      QVERIFY2(answer.title != englishTitle, qPrintable(answer.title));
    QVERIFY2(!answer.said.contains(englishText), qPrintable(answer.said));
    QVERIFY2(!answer.details.contains("Nothing has been changed"),
             qPrintable(answer.details));
    for (const QString& box : {answer.said, answer.details}) {
      QVERIFY2(!box.contains(kBrokenText) && !box.contains("std::"), qPrintable(box));
    }
  }

  // The same window, Qt's words and all, under each other name of its
  // language. Qt reads the environment once, so each row starts the window
  // anew in a child process, which says what it shows.
  void otherNamesOfTheLanguageGiveThisWindow_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    const QString language = qEnvironmentVariable("LANGUAGE");
    const QString locale = language + QStringLiteral(".UTF-8");
    QTest::addRow("LANG=%s", qPrintable(locale)) << QStringLiteral("LANG") << locale;
    for (const OtherName& other : kOtherNames) {
      if (language != QLatin1String(other.language)) continue;
      QTest::addRow("%s=%s", other.variable, other.value)
          << QString::fromLatin1(other.variable) << QString::fromLatin1(other.value);
    }
  }
  void otherNamesOfTheLanguageGiveThisWindow() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      settings.remove(QLatin1String(name));
    settings.insert(variable, value);
    QProcess child;
    child.setProcessEnvironment(settings);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kSayTheWordsFlag)});
    QVERIFY2(child.waitForFinished(60000), "the child did not finish");
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             WordsOf(form_.get()));
  }

  // Qt's own words, such as the boxes' context menu, in the same language.
  void qtsOwnMenuSpeaksTheLanguage() {
    auto* box = Control<QLineEdit>(form_.get(), "txtClothing");
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text();
    QVERIFY(!texts.isEmpty());
    QVERIFY2(!texts.contains("&Undo") && !texts.contains("&Copy") && !texts.contains("&Paste"),
             qPrintable(texts.join(", ")));
  }
};

int main(int argc, char* argv[]) {
  if (argc > 1 && QByteArray(argv[1]) == kSayTheWordsFlag)
    return SayTheWindowsWords(argc, argv);
  tovrin::ui::PrepareApplication();
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  tovrin::ui::SetUpApplication();
  Form1LanguageTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "form1_language_test.moc"
