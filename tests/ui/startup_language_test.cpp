// What the program says before Qt starts is in the language its window
// would have spoken: StartupLanguage, which reads the environment without
// Qt, against the translation Qt's translator loads for the window under the
// same environment (in a child process of this test, since Qt reads the
// environment once), and the compiled-in table's texts against the
// window's compiled translations. No window, no display.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "ui/application.h"
#include "ui/startup_language.h"

using tovrin::ui::LanguageSettings;
using tovrin::ui::StartupLanguage;
using tovrin::ui::StartupText;

namespace {

constexpr char kPickArgument[] = "--print-qt-translation";

// The languages the window ships, from the build.
QStringList ShippedLanguages() {
  return QStringLiteral(TOVRIN_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

// The translation Qt loads for the window here, named as its file is
// ("pt_BR"), or "" for English.
QString QtTranslationHere() {
  QTranslator translator;
  if (!tovrin::ui::LoadWindowTranslation(translator)) return {};
  const QString base =
      QFileInfo(translator.filePath()).completeBaseName();  // tovrin_pt_BR
  return base.mid(base.indexOf(u'_') + 1);
}

struct Environment {
  QString language, lc_all, lc_messages, lang;  // null: not set
};

// The same, under `environment` alone of the language variables.
QString QtTranslationUnder(const Environment& environment) {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  const std::pair<const char*, QString> settings[] = {
      {"LANGUAGE", environment.language},
      {"LC_ALL", environment.lc_all},
      {"LC_MESSAGES", environment.lc_messages},
      {"LANG", environment.lang}};
  for (const auto& [name, value] : settings) {
    variables.remove(QString::fromLatin1(name));
    if (!value.isNull()) variables.insert(QString::fromLatin1(name), value);
  }
  QProcess child;
  child.setProcessEnvironment(variables);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kPickArgument)});
  if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0)
    return QStringLiteral("<the child failed: %1>")
        .arg(QString::fromLocal8Bit(child.readAllStandardError()));
  return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

LanguageSettings SettingsOf(const Environment& environment) {
  return {environment.language.toStdString(), environment.lc_all.toStdString(),
          environment.lc_messages.toStdString(), environment.lang.toStdString()};
}

QString StartupLanguageOf(const Environment& environment) {
  const std::string_view language = StartupLanguage(SettingsOf(environment));
  return QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
}

}  // namespace

Q_DECLARE_METATYPE(Environment)

class StartupLanguageTest : public QObject {
  Q_OBJECT

  static void AddEnvironmentRows(bool with_expected) {
    QTest::addColumn<Environment>("environment");
    if (with_expected) QTest::addColumn<QString>("expected");
  }

 private slots:
  // Whatever the environment, the language Qt's translator picks.
  void choosesAsQtDoes_data() {
    AddEnvironmentRows(false);
    const QString unset;
    auto row = [](const char* name, const QString& language, const QString& lc_all,
                  const QString& lc_messages, const QString& lang) {
      QTest::newRow(name) << Environment{language, lc_all, lc_messages, lang};
    };
    auto s = [](const char* text) { return QString::fromLatin1(text); };
    row("nothing set", unset, unset, unset, unset);
    row("LANGUAGE=de", s("de"), unset, unset, unset);
    row("LANG=ru_RU.UTF-8", unset, unset, unset, s("ru_RU.UTF-8"));
    row("LANGUAGE over LANG", s("de"), unset, unset, s("ru_RU.UTF-8"));
    row("LANGUAGE even under LC_ALL=C", s("de"), s("C"), unset, unset);
    row("LANGUAGE: the first the window speaks", s("xx:fr:de"), unset, unset, unset);
    row("LANGUAGE: English first", s("en:de"), unset, unset, unset);
    row("LANGUAGE: English alone", s("en"), unset, unset, s("de_DE.UTF-8"));
    row("LANGUAGE: none the window speaks", s("xx"), unset, unset, s("de_DE.UTF-8"));
    row("LANGUAGE: empty entries only", s(":"), unset, unset, s("de_DE.UTF-8"));
    row("LANGUAGE: empty entries first", s("::it"), unset, unset, s("de_DE.UTF-8"));
    row("LANGUAGE: an empty entry first, under LANG=C.UTF-8", s(":it"), unset, unset,
        s("C.UTF-8"));
    row("LANGUAGE: an empty entry later", s("xx::it"), unset, unset, s("de_DE.UTF-8"));
    row("LANGUAGE: an empty entry last", s("en_US:"), unset, unset, s("ru_RU.UTF-8"));
    row("LANGUAGE: a territory, then an empty entry", s("de_AT:"), unset, unset,
        s("ru_RU.UTF-8"));
    row("LANGUAGE: empty", s(""), unset, unset, s("nl_NL.UTF-8"));
    row("LANGUAGE=C", s("C"), unset, unset, s("de_DE.UTF-8"));
    row("LANGUAGE=C:fr", s("C:fr"), unset, unset, s("de_DE.UTF-8"));
    row("LANGUAGE: not a language name", s("english"), unset, unset, s("ru_RU.UTF-8"));
    row("LC_ALL over LC_MESSAGES and LANG", unset, s("pl_PL.UTF-8"), s("nl_NL.UTF-8"),
        s("ru_RU.UTF-8"));
    row("LC_MESSAGES over LANG", unset, unset, s("nl_NL.UTF-8"), s("ru_RU.UTF-8"));
    row("LC_ALL=C over LANG", unset, s("C"), unset, s("de_DE.UTF-8"));
    row("LANG=C.UTF-8", unset, unset, unset, s("C.UTF-8"));
    row("LANG=POSIX", unset, unset, unset, s("POSIX"));
    row("LANG: not a locale name", unset, unset, unset, s("german"));
    row("a territory the window lacks: de_AT", unset, unset, unset, s("de_AT.UTF-8"));
    row("a region by number: es_419", s("es_419"), unset, unset, unset);
    row("a modifier: de_DE.UTF-8@euro", unset, unset, unset, s("de_DE.UTF-8@euro"));
    row("a hyphen and lower case: pt-br", s("pt-br"), unset, unset, unset);
    row("upper case: DE", s("DE"), unset, unset, unset);
    row("a language alone: pt", s("pt"), unset, unset, unset);
    row("another territory: pt_PT", s("pt_PT"), unset, unset, unset);
    row("LANG=pt_PT.UTF-8", unset, unset, unset, s("pt_PT.UTF-8"));
    row("Chinese alone: zh", s("zh"), unset, unset, unset);
    row("Chinese of China: zh_CN", unset, unset, unset, s("zh_CN.UTF-8"));
    row("Chinese of Taiwan: zh_TW", s("zh_TW"), unset, unset, unset);
    row("Simplified Chinese: zh_Hans", s("zh_Hans"), unset, unset, unset);
    row("Traditional Chinese: zh_Hant", s("zh_Hant"), unset, unset, unset);
    row("Traditional Chinese, with a hyphen: zh-Hant", s("zh-Hant"), unset, unset, unset);
    row("Traditional Chinese: LANG=zh_Hant", unset, unset, unset, s("zh_Hant"));
    row("Chinese of Taiwan: LANG=zh_TW.UTF-8", unset, unset, unset, s("zh_TW.UTF-8"));
    row("Chinese of Taiwan in full: zh_Hant_TW", s("zh_Hant_TW"), unset, unset, unset);
    row("Chinese of Taiwan, Simplified: zh_Hans_TW", s("zh_Hans_TW"), unset, unset,
        unset);
    row("Chinese of Hong Kong: zh_HK", s("zh_HK"), unset, unset, unset);
    row("Chinese of Hong Kong: LANG=zh_HK.UTF-8", unset, unset, unset, s("zh_HK.UTF-8"));
    row("Chinese of Hong Kong in full: zh_Hant_HK", s("zh_Hant_HK"), unset, unset, unset);
    row("Chinese of Hong Kong, then Taiwan: zh_HK:zh_TW", s("zh_HK:zh_TW"), unset, unset,
        unset);
    row("Chinese of Hong Kong, then German: zh_HK:de", s("zh_HK:de"), unset, unset,
        unset);
    row("Chinese of Macao: LANG=zh_MO.UTF-8", unset, unset, unset, s("zh_MO.UTF-8"));
    row("Chinese of Singapore: zh_SG", s("zh_SG"), unset, unset, unset);
    row("Simplified Chinese of Hong Kong: zh_Hans_HK", s("zh_Hans_HK"), unset, unset,
        unset);
    row("Traditional Chinese of China: zh_Hant_CN", s("zh_Hant_CN"), unset, unset, unset);
    row("Chinese where Qt has no data for it: zh_US", s("zh_US"), unset, unset, unset);
    row("Chinese in a script Qt has no data for: zh_Latn", s("zh_Latn"), unset, unset,
        unset);
    row("Portuguese where Qt has no data for it: pt_US", s("pt_US"), unset, unset, unset);
    row("Portuguese in full: pt_Latn_PT", s("pt_Latn_PT"), unset, unset, unset);
    row("Persian of Afghanistan: LANG=fa_AF.UTF-8", unset, unset, unset,
        s("fa_AF.UTF-8"));
    row("Korean: LANG=ko_KR.UTF-8", unset, unset, unset, s("ko_KR.UTF-8"));
    row("Czech, then Slovak: cs:sk", s("cs:sk"), unset, unset, unset);
    row("Serbian in Latin: sr@latin", s("sr@latin"), unset, unset, unset);
    row("a script and territory: sr_Latn_RS", unset, unset, unset, s("sr_Latn_RS.UTF-8"));
    row("three letters: ptx", s("ptx"), unset, unset, unset);
    row("Ukrainian: uk_UA", unset, unset, unset, s("uk_UA.UTF-8"));
    row("Hebrew, old code: iw_IL", unset, unset, unset, s("iw_IL.UTF-8"));
    row("Hebrew, old code alone: LANG=iw", unset, unset, unset, s("iw"));
    row("Hebrew, old code: LANGUAGE=iw", s("iw"), unset, unset, unset);
    row("Hebrew, old code: LANGUAGE=iw_IL", s("iw_IL"), unset, unset, s("de_DE.UTF-8"));
    row("Hebrew, old code, then German: LANGUAGE=iw:de", s("iw:de"), unset, unset, unset);
    row("Indonesian, old code: in_ID (not shipped)", unset, unset, unset, s("in_ID.UTF-8"));
    row("Norwegian: nb:no", s("nb:no"), unset, unset, unset);
    // Each language the window ships, named three ways.
    for (const QString& language : ShippedLanguages()) {
      const QString bare = language.section(u'_', 0, 0);
      QTest::addRow("LANGUAGE=%s", qPrintable(language))
          << Environment{language, unset, unset, unset};
      QTest::addRow("LANG=%s.UTF-8", qPrintable(language))
          << Environment{unset, unset, unset, language + QStringLiteral(".UTF-8")};
      if (bare != language)
        QTest::addRow("LANGUAGE=%s, for %s", qPrintable(bare), qPrintable(language))
            << Environment{bare, unset, unset, unset};
    }
  }
  void choosesAsQtDoes() {
    QFETCH(Environment, environment);
    QCOMPARE(StartupLanguageOf(environment), QtTranslationUnder(environment));
  }

  // The same choice, spelled out for the languages shipped now.
  void choosesTheLanguage_data() {
    AddEnvironmentRows(true);
    auto row = [](const char* name, const char* language, const char* lang,
                  const char* expected) {
      QTest::newRow(name) << Environment{language ? QString::fromLatin1(language)
                                                  : QString(),
                                         {},
                                         {},
                                         lang ? QString::fromLatin1(lang) : QString()}
                          << QString::fromLatin1(expected);
    };
    row("LANGUAGE=de", "de", nullptr, "de");
    row("LANG=ru_RU.UTF-8", nullptr, "ru_RU.UTF-8", "ru");
    row("LANGUAGE=de over LANG=ru_RU.UTF-8", "de", "ru_RU.UTF-8", "de");
    row("LANGUAGE=xx:ru", "xx:ru", nullptr, "ru");
    row("LANGUAGE=pt", "pt", nullptr, "pt_BR");
    row("LANG=de_AT.UTF-8", nullptr, "de_AT.UTF-8", "de");
    row("an unknown language: English", "xx", "ru_RU.UTF-8", "");
    row("the C locale: English", nullptr, "C.UTF-8", "");
    row("nothing set: English", nullptr, nullptr, "");
    if (ShippedLanguages().contains(QStringLiteral("zh_TW"))) {
      row("LANGUAGE=zh_Hant", "zh_Hant", nullptr, "zh_TW");
      row("LANG=zh_TW.UTF-8", nullptr, "zh_TW.UTF-8", "zh_TW");
      // Hong Kong writes Traditional characters, but Qt's translator looks
      // for zh_HK, never zh_TW.
      row("LANGUAGE=zh_HK", "zh_HK", nullptr, "");
      row("LANGUAGE=zh_Hans_TW", "zh_Hans_TW", nullptr, "zh_CN");
    }
  }
  void choosesTheLanguage() {
    QFETCH(Environment, environment);
    QFETCH(QString, expected);
    QCOMPARE(StartupLanguageOf(environment), expected);
  }

  // The table holds the window's own translations of the start-up texts,
  // and English where there is none.
  void textsAreTheWindowsTranslations_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("english");
    const char* const texts[] = {tovrin::ui::kNoDisplayText,
                                 tovrin::ui::kNoConnectionText};
    for (const QString& language : ShippedLanguages()) {
      for (const char* text : texts) {
        QTest::addRow("%s: %.40s", qPrintable(language), text)
            << language << QString::fromUtf8(text);
      }
    }
  }
  void textsAreTheWindowsTranslations() {
    QFETCH(QString, language);
    QFETCH(QString, english);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/tovrin_%1.qm").arg(language)));
    const QByteArray source = english.toUtf8();
    QString wanted = translator.translate("tovrin::ui::StartupGuard", source.constData());
    if (wanted.isEmpty()) wanted = english;
    const std::string code = language.toStdString();
    QCOMPARE(QString::fromUtf8(StartupText(code, source.constData())), wanted);
  }

  void englishWhereTheTableHasNoLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("a language not shipped") << QStringLiteral("xx");
  }
  void englishWhereTheTableHasNoLanguage() {
    QFETCH(QString, language);
    const std::string code = language.toStdString();
    QCOMPARE(StartupText(code, tovrin::ui::kNoDisplayText), tovrin::ui::kNoDisplayText);
  }
};

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], kPickArgument) == 0) {
    std::printf("%s\n", QtTranslationHere().toUtf8().constData());
    return 0;
  }
  StartupLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "startup_language_test.moc"
