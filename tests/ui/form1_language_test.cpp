// The window in one of the languages it ships. CTest runs this once per
// language, with LANGUAGE naming it and the numeric locale left at C, as a
// person whose desktop speaks that language over English number settings.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QSet>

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
// whatever layout is loaded: the letter itself for ASCII, X's name for a
// Russian letter.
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
  return {};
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

  // The same at the fonts desktops give their buttons: GNOME, KDE and Xfce,
  // and GNOME's a quarter larger. (GNOME's large-text setting itself, Xft.dpi
  // 120, makes Qt 6 scale the whole window by 1.25, captions, buttons and
  // all, so what fits at 96 dpi fits there.)
  void everythingFitsAtTheDesktopFonts_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::newRow("GNOME, Cantarell 11") << "Cantarell" << 11.0;
    QTest::newRow("KDE, Noto Sans 10") << "Noto Sans" << 10.0;
    QTest::newRow("Xfce, DejaVu Sans 10") << "DejaVu Sans" << 10.0;
    QTest::newRow("Cantarell 11 x 1.25") << "Cantarell" << 13.75;
  }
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
    const Form1::Command failing[] = {Form1::kCalculatorCommands.calculate,
                                      CalculateOutOfMemory, CalculateBroken};
    form_.reset();
    form_ = std::make_unique<Form1>(Form1::Commands{failing[which],
                                                    Form1::kCalculatorCommands.reset,
                                                    Form1::kCalculatorCommands.exit});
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

TOVRIN_WINDOW_TEST_MAIN(Form1LanguageTest)
#include "form1_language_test.moc"
