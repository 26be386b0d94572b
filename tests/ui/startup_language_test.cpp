// What the program says when it cannot open its window is in the language
// its window would have spoken: one table of environments, each with the
// translation the choice must find, checked on the line a start without a
// display prints and on the translation the window loads. Qt reads the
// environment once, so each row runs in child processes of this test. No
// window, no display.
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <utility>

#include "ui/application.h"

namespace {

constexpr char kProgram[] = "startup_language_test";
constexpr char kPrintWindowTranslation[] = "--print-window-translation";
constexpr char kStartWithoutDisplay[] = "--start-without-display";

constexpr char kContext[] = "tovrin::ui::StartupGuard";
constexpr char kNoDisplay[] =
    "cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
constexpr char kNoConnection[] =
    "cannot open its window: could not connect to the display (%1)";

// The languages the window ships, from the build.
QStringList ShippedLanguages() {
  return QStringLiteral(TOVRIN_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

// In the child: the translation the window loads here, named as its file
// is ("pt_BR"), or "" for English.
int PrintWindowTranslation(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTranslator translator;
  QString code;
  if (tovrin::ui::LoadWindowTranslation(translator)) {
    code = QFileInfo(translator.filePath()).completeBaseName();  // tovrin_pt_BR
    code = code.mid(code.indexOf(u'_') + 1);
  }
  std::printf("%s\n", code.toUtf8().constData());
  return 0;
}

// In the child: the program's start, where no display can be reached.
int StartWithoutDisplay(int argc, char* argv[]) {
  tovrin::ui::StartupGuard guard(kProgram);
  QApplication app(argc, argv);
  guard.Started();
  std::printf("the application started\n");
  return 0;
}

struct Environment {
  QString language, lc_all, lc_messages, lang;  // null: not set
  QString display;                              // null: not set
};

struct ChildSaid {
  int exit_code = -1;
  QString out, err;
};

// This test run again as a child with `flag`, under `environment` alone of
// the language and display variables.
ChildSaid RunChild(const Environment& environment, const char* flag) {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  const std::pair<const char*, QString> settings[] = {
      {"LANGUAGE", environment.language},
      {"LC_ALL", environment.lc_all},
      {"LC_MESSAGES", environment.lc_messages},
      {"LANG", environment.lang},
      {"DISPLAY", environment.display},
      {"WAYLAND_DISPLAY", {}},
      {"QT_QPA_PLATFORM", {}}};
  for (const auto& [name, value] : settings) {
    variables.remove(QString::fromLatin1(name));
    if (!value.isNull()) variables.insert(QString::fromLatin1(name), value);
  }
  QProcess child;
  child.setProcessEnvironment(variables);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(flag)});
  ChildSaid said;
  if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit) {
    said.err = QStringLiteral("<the child did not end normally>");
    return said;
  }
  said.exit_code = child.exitCode();
  said.out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
  said.err = QString::fromUtf8(child.readAllStandardError()).trimmed();
  return said;
}

// `english` as the window's translation `code` says it; null where that
// has no finished translation of it.
QString TranslatedIn(const QString& code, const char* english) {
  if (code.isEmpty()) return QString::fromUtf8(english);
  QTranslator translator;
  if (!translator.load(QStringLiteral(":/i18n/tovrin_%1.qm").arg(code))) return {};
  const QString said = translator.translate(kContext, english);
  return said.isEmpty() ? QString() : said;
}

}  // namespace

Q_DECLARE_METATYPE(Environment)

class StartupLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // Whatever the environment, the translation the window takes, and the
  // start-up line in it.
  void choosesTheLanguage_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, const char* language, const char* lc_all,
                  const char* lc_messages, const char* lang, const char* expected) {
      const auto text = [](const char* value) {
        return value != nullptr ? QString::fromUtf8(value) : QString();
      };
      QTest::newRow(name)
          << Environment{text(language), text(lc_all), text(lc_messages), text(lang), {}}
          << QString::fromLatin1(expected);
    };
    const char* const unset = nullptr;
    // Where each variable stands: LANGUAGE first, then LC_ALL, LC_MESSAGES
    // and LANG.
    row("nothing set", unset, unset, unset, unset, "");
    row("LANGUAGE=de", "de", unset, unset, unset, "de");
    row("LANG=ru_RU.UTF-8", unset, unset, unset, "ru_RU.UTF-8", "ru");
    row("LANGUAGE over LANG", "de", unset, unset, "ru_RU.UTF-8", "de");
    row("LANGUAGE even under LC_ALL=C", "de", "C", unset, unset, "de");
    row("LC_ALL over LC_MESSAGES and LANG", unset, "pl_PL.UTF-8", "nl_NL.UTF-8",
        "ru_RU.UTF-8", "pl");
    row("LC_MESSAGES over LANG", unset, unset, "nl_NL.UTF-8", "ru_RU.UTF-8", "nl");
    row("LC_ALL=C over LANG", unset, "C", unset, "de_DE.UTF-8", "");
    // LANGUAGE's list: the first the window speaks; an empty entry stands
    // for the locale's language only where LANGUAGE starts with one.
    row("LANGUAGE: the first the window speaks", "xx:fr:de", unset, unset, unset, "fr");
    row("LANGUAGE: English first", "en:de", unset, unset, unset, "de");
    row("LANGUAGE: English alone", "en", unset, unset, "de_DE.UTF-8", "");
    row("LANGUAGE: none the window speaks", "xx", unset, unset, "de_DE.UTF-8", "");
    row("LANGUAGE: empty entries only", ":", unset, unset, "de_DE.UTF-8", "de");
    row("LANGUAGE: empty entries first", "::it", unset, unset, "de_DE.UTF-8", "de");
    row("LANGUAGE: an empty entry first, under LANG=C.UTF-8", ":it", unset, unset,
        "C.UTF-8", "it");
    row("LANGUAGE: an empty entry later", "xx::it", unset, unset, "de_DE.UTF-8", "it");
    row("LANGUAGE: an empty entry last", "en_US:", unset, unset, "ru_RU.UTF-8", "");
    row("LANGUAGE: a territory, then an empty entry", "de_AT:", unset, unset,
        "ru_RU.UTF-8", "de");
    row("LANGUAGE: empty", "", unset, unset, "nl_NL.UTF-8", "nl");
    row("LANGUAGE: Czech, then Slovak", "cs:sk", unset, unset, unset, "cs");
    // C, POSIX and what is not a language name.
    row("LANGUAGE=C", "C", unset, unset, "de_DE.UTF-8", "");
    row("LANGUAGE=C:fr", "C:fr", unset, unset, "de_DE.UTF-8", "fr");
    row("LANGUAGE: not a language name", "english", unset, unset, "ru_RU.UTF-8", "");
    row("LANG=C.UTF-8", unset, unset, unset, "C.UTF-8", "");
    row("LANG=POSIX", unset, unset, unset, "POSIX", "");
    row("LANG: not a locale name", unset, unset, unset, "german", "");
    row("three letters: ptx", "ptx", unset, unset, unset, "");
    // How a name is written.
    row("a territory the window lacks: de_AT", unset, unset, unset, "de_AT.UTF-8", "de");
    row("a region by number: es_419", "es_419", unset, unset, unset, "es");
    row("a modifier: de_DE.UTF-8@euro", unset, unset, unset, "de_DE.UTF-8@euro", "de");
    row("a hyphen and lower case: pt-br", "pt-br", unset, unset, unset, "pt_BR");
    row("upper case: DE", "DE", unset, unset, unset, "de");
    row("Serbian in Latin: sr@latin", "sr@latin", unset, unset, unset, "");
    row("a script and territory: sr_Latn_RS", unset, unset, unset, "sr_Latn_RS.UTF-8",
        "");
    row("Persian of Afghanistan: LANG=fa_AF.UTF-8", unset, unset, unset, "fa_AF.UTF-8",
        "fa");
    row("Korean: LANG=ko_KR.UTF-8", unset, unset, unset, "ko_KR.UTF-8", "ko");
    row("Ukrainian: LANG=uk_UA.UTF-8", unset, unset, unset, "uk_UA.UTF-8", "uk");
    // A language the window has only with a territory: Portuguese.
    row("a language alone: pt", "pt", unset, unset, unset, "pt_BR");
    row("another territory: pt_PT", "pt_PT", unset, unset, unset, "");
    row("LANG=pt_PT.UTF-8", unset, unset, unset, "pt_PT.UTF-8", "");
    row("Portuguese where Qt has no data for it: pt_US", "pt_US", unset, unset, unset,
        "pt_BR");
    row("Portuguese in full: pt_Latn_PT", "pt_Latn_PT", unset, unset, unset, "");
    // Chinese by its script: Traditional from zh_TW, Simplified from zh_CN.
    row("Chinese alone: zh", "zh", unset, unset, unset, "zh_CN");
    row("Chinese of China: LANG=zh_CN.UTF-8", unset, unset, unset, "zh_CN.UTF-8",
        "zh_CN");
    row("Simplified Chinese: zh_Hans", "zh_Hans", unset, unset, unset, "zh_CN");
    row("Chinese of Singapore: zh_SG", "zh_SG", unset, unset, unset, "zh_CN");
    row("Chinese of Singapore: LANG=zh_SG.UTF-8", unset, unset, unset, "zh_SG.UTF-8",
        "zh_CN");
    row("Simplified Chinese of Hong Kong: zh_Hans_HK", "zh_Hans_HK", unset, unset, unset,
        "zh_CN");
    row("Simplified Chinese of Taiwan: zh_Hans_TW", "zh_Hans_TW", unset, unset, unset,
        "zh_CN");
    row("Chinese where Qt has no data for it: zh_US", "zh_US", unset, unset, unset,
        "zh_CN");
    row("Chinese in a script Qt has no data for: zh_Latn", "zh_Latn", unset, unset, unset,
        "zh_CN");
    row("Chinese of Taiwan: zh_TW", "zh_TW", unset, unset, unset, "zh_TW");
    row("Chinese of Taiwan: LANG=zh_TW.UTF-8", unset, unset, unset, "zh_TW.UTF-8",
        "zh_TW");
    row("Chinese of Taiwan in full: zh_Hant_TW", "zh_Hant_TW", unset, unset, unset,
        "zh_TW");
    row("Traditional Chinese: zh_Hant", "zh_Hant", unset, unset, unset, "zh_TW");
    row("Traditional Chinese, with a hyphen: zh-Hant", "zh-Hant", unset, unset, unset,
        "zh_TW");
    row("Traditional Chinese: LANG=zh_Hant", unset, unset, unset, "zh_Hant", "zh_TW");
    row("Traditional Chinese of China: zh_Hant_CN", "zh_Hant_CN", unset, unset, unset,
        "zh_TW");
    row("Chinese of Hong Kong: zh_HK", "zh_HK", unset, unset, unset, "zh_TW");
    row("Chinese of Hong Kong: LANG=zh_HK.UTF-8", unset, unset, unset, "zh_HK.UTF-8",
        "zh_TW");
    row("Chinese of Hong Kong: LC_MESSAGES=zh_HK.UTF-8", unset, unset, "zh_HK.UTF-8",
        "en_US.UTF-8", "zh_TW");
    row("Chinese of Hong Kong in full: zh_Hant_HK", "zh_Hant_HK", unset, unset, unset,
        "zh_TW");
    row("Chinese of Hong Kong, then Simplified: zh_HK:zh_CN", "zh_HK:zh_CN", unset, unset,
        unset, "zh_TW");
    row("Chinese of Hong Kong, then Taiwan: zh_HK:zh_TW", "zh_HK:zh_TW", unset, unset,
        unset, "zh_TW");
    row("Chinese of Hong Kong, then German: zh_HK:de", "zh_HK:de", unset, unset, unset,
        "zh_TW");
    row("German, then Chinese of Hong Kong: de:zh_HK", "de:zh_HK", unset, unset, unset,
        "de");
    row("Chinese of Macao: zh_MO", "zh_MO", unset, unset, unset, "zh_TW");
    row("Chinese of Macao: LANG=zh_MO.UTF-8", unset, unset, unset, "zh_MO.UTF-8",
        "zh_TW");
    row("Cantonese of Hong Kong: yue_HK", "yue_HK", unset, unset, unset, "");
    // Withdrawn language codes, which older systems and Android still
    // write, are read as the codes that replaced them.
    row("Hebrew, old code: LANG=iw_IL.UTF-8", unset, unset, unset, "iw_IL.UTF-8", "he");
    row("Hebrew, old code alone: LANG=iw", unset, unset, unset, "iw", "he");
    row("Hebrew, old code: LANGUAGE=iw", "iw", unset, unset, unset, "he");
    row("Hebrew, old code: LANGUAGE=iw_IL", "iw_IL", unset, unset, "de_DE.UTF-8", "he");
    row("Hebrew, old code, then German: LANGUAGE=iw:de", "iw:de", unset, unset, unset,
        "he");
    row("Indonesian, old code: in_ID (not shipped)", unset, unset, unset, "in_ID.UTF-8",
        "");
    row("Norwegian: nb:no (not shipped)", "nb:no", unset, unset, unset, "");
    // Each language the window ships, named as its file is and as a locale;
    // one shipped with a territory also by its language alone (Chinese
    // alone is Simplified, above).
    for (const QString& language : ShippedLanguages()) {
      const QString bare = language.section(u'_', 0, 0);
      QTest::addRow("LANGUAGE=%s", qPrintable(language))
          << Environment{language, {}, {}, {}, {}} << language;
      QTest::addRow("LANG=%s.UTF-8", qPrintable(language))
          << Environment{{}, {}, {}, language + QStringLiteral(".UTF-8"), {}} << language;
      if (bare != language && bare != QLatin1String("zh")) {
        QTest::addRow("LANGUAGE=%s, for %s", qPrintable(bare), qPrintable(language))
            << Environment{bare, {}, {}, {}, {}} << language;
      }
    }
  }
  void choosesTheLanguage() {
    QFETCH(Environment, environment);
    QFETCH(QString, expected);
    const ChildSaid window = RunChild(environment, kPrintWindowTranslation);
    QCOMPARE(window.exit_code, 0);
    QCOMPARE(window.out, expected);

    const QString line = TranslatedIn(expected, kNoDisplay);
    QVERIFY2(!line.isNull(),
             qPrintable(QStringLiteral("tovrin_%1.ts does not translate \"%2\"")
                            .arg(expected, QLatin1String(kNoDisplay))));
    const ChildSaid start = RunChild(environment, kStartWithoutDisplay);
    QCOMPARE(start.err, QLatin1String(kProgram) + QStringLiteral(": ") + line);
    QCOMPARE(start.exit_code, 1);
  }

  // A display that was set and could not be reached: named in the line, in
  // the same language.
  void namesTheDisplayItCouldNotReach_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("expected");
    const QString display = QStringLiteral(":987");
    QTest::newRow("English") << Environment{{}, {}, {}, {}, display} << QString();
    QTest::newRow("LANGUAGE=de over LANG=ru_RU.UTF-8")
        << Environment{QStringLiteral("de"),
                       {},
                       {},
                       QStringLiteral("ru_RU.UTF-8"),
                       display}
        << QStringLiteral("de");
    QTest::newRow("LANG=zh_HK.UTF-8")
        << Environment{{}, {}, {}, QStringLiteral("zh_HK.UTF-8"), display}
        << QStringLiteral("zh_TW");
  }
  void namesTheDisplayItCouldNotReach() {
    QFETCH(Environment, environment);
    QFETCH(QString, expected);
    const QString line = TranslatedIn(expected, kNoConnection);
    QVERIFY2(!line.isNull(), qPrintable(expected + " does not translate the line"));
    const ChildSaid start = RunChild(environment, kStartWithoutDisplay);
    QCOMPARE(start.err, QLatin1String(kProgram) + QStringLiteral(": ") +
                            QString(line).replace(QStringLiteral("%1"),
                                                  QStringLiteral("DISPLAY=:987")));
    QCOMPARE(start.exit_code, 1);
  }
};

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], kPrintWindowTranslation) == 0)
    return PrintWindowTranslation(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], kStartWithoutDisplay) == 0)
    return StartWithoutDisplay(argc, argv);
  QCoreApplication app(argc, argv);
  StartupLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "startup_language_test.moc"
