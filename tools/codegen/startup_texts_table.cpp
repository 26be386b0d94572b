// Writes the table that ui/startup_language.cpp compiles in: each language the
// window speaks, and each finished translation of the start-up texts, read
// from the Qt Linguist files the window's own translations come from.
//   startup_texts_table OUTPUT CONTEXT i18n/tovrin_de.ts i18n/tovrin_pt_BR.ts ...
// A language is named as its file is ("pt_BR"), since that name is what
// Qt's translator looks for.
//
// Qt's translator also looks under the names of the locale QLocale makes of
// the user's language, which is not always the one written: "pt" is
// pt_Latn_BR, also named pt_BR, so LANGUAGE=pt loads tovrin_pt_BR; "zh_Hant"
// is zh_TW; "zh_Hans_TW", a locale Qt has no data for, is zh_CN. For each
// language the window has only with a territory (pt, zh), the table says
// where each way of writing it leads, for every script and territory Qt has
// data for in that language, and for the language alone or in a script
// alone; the start-up chooser falls back along them as QLocale does.
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Lead {
  QString language;     // "zh"
  QString script;       // "Hant", or "" where not written
  QString territory;    // "TW", or "" where not written
  QString translation;  // the shipped one Qt's translator finds, or ""
};

struct Text {
  QString language;
  QString source;
  QString translation;
};

// A C++ string literal of `text` in UTF-8; bytes past ASCII as they are (the
// sources are UTF-8), control characters as octal escapes.
std::string Literal(const QString& text) {
  std::string out = "\"";
  for (const char c : text.toStdString()) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      out += octal;
    } else {
      out += c;
    }
  }
  return out + '"';
}

QString LanguageOf(const QString& path) {
  // tovrin_pt_BR.ts: everything after the first underscore.
  const QString base = QFileInfo(path).completeBaseName();
  return base.mid(base.indexOf(u'_') + 1);
}

// The first of `languages` that Qt's translator finds under the names the
// locale QLocale makes of `written` goes by, each tried whole and then
// shorter by a part at a time, as QTranslator::load(QLocale) tries them.
QString TranslationFound(const QString& written, const std::vector<QString>& languages) {
  for (QString name : QLocale(written).uiLanguages()) {
    name.replace(u'-', u'_');
    for (;;) {
      if (std::find(languages.begin(), languages.end(), name) != languages.end())
        return name;
      const qsizetype last = name.lastIndexOf(u'_');
      if (last <= 0) break;
      name.truncate(last);
    }
  }
  return {};
}

// Where each way of writing the languages the window has only with a
// territory leads.
std::vector<Lead> LeadsOf(const std::vector<QString>& languages) {
  std::vector<Lead> leads;
  const auto add = [&](const QString& language, const QString& script,
                       const QString& territory) {
    for (const Lead& lead : leads) {
      if (lead.language == language && lead.script == script &&
          lead.territory == territory)
        return;
    }
    QString written = language;
    if (!script.isEmpty()) written += u'_' + script;
    if (!territory.isEmpty()) written += u'_' + territory;
    leads.push_back({language, script, territory, TranslationFound(written, languages)});
  };
  for (const QString& name : languages) {
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore < 0) continue;
    const QString language = name.left(underscore);
    if (std::find(languages.begin(), languages.end(), language) != languages.end())
      continue;
    add(language, {}, {});
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::codeToLanguage(language), QLocale::AnyScript,
                                  QLocale::AnyTerritory)) {
      const QString script = QLocale::scriptToCode(locale.script());
      const QString territory = QLocale::territoryToCode(locale.territory());
      add(language, script, territory);
      add(language, {}, territory);
      add(language, script, {});
    }
  }
  return leads;
}

// The finished translations of the messages in `context`.
bool ReadTexts(const QString& path, const QString& language, const QString& context,
               std::vector<Text>& texts) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "startup_texts_table: cannot read %s\n", qPrintable(path));
    return false;
  }
  QXmlStreamReader xml(&file);
  QString current_context;
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == u"name") {
      current_context = xml.readElementText();
    } else if (name == u"source") {
      source = xml.readElementText();
    } else if (name == u"translation") {
      // Unfinished, vanished and obsolete ones say so in their type.
      const bool finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
      const QString translation = xml.readElementText();
      if (current_context == context && finished && !translation.isEmpty())
        texts.push_back({language, source, translation});
    }
  }
  if (xml.hasError()) {
    std::fprintf(stderr, "startup_texts_table: %s: %s\n", qPrintable(path),
                 qPrintable(xml.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_texts_table OUTPUT CONTEXT TS_FILE...\n");
    return 2;
  }
  const QString context = QString::fromUtf8(argv[2]);
  std::vector<QString> languages;
  std::vector<Text> texts;
  for (int i = 3; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    languages.push_back(LanguageOf(path));
    if (!ReadTexts(path, languages.back(), context, texts)) return 1;
  }
  const std::vector<Lead> leads = LeadsOf(languages);

  std::string out =
      "// Generated by startup_texts_table from ui/i18n/tovrin_LANG.ts: translate\n"
      "// there, not here.\n";
  out += "inline constexpr std::array<std::string_view, " +
         std::to_string(languages.size()) + "> kStartupLanguages{{\n";
  for (const QString& language : languages) out += "    " + Literal(language) + ",\n";
  out += "}};\n";
  out += "inline constexpr std::array<StartupLocaleLead, " +
         std::to_string(leads.size()) + "> kStartupLocaleLeads{";
  if (!leads.empty()) out += "{\n";
  for (const Lead& lead : leads) {
    out += "    {" + Literal(lead.language) + ", " + Literal(lead.script) + ", " +
           Literal(lead.territory) + ", " + Literal(lead.translation) + "},\n";
  }
  out += leads.empty() ? "};\n" : "}};\n";
  out += "inline constexpr std::array<StartupTextEntry, " + std::to_string(texts.size()) +
         "> kStartupTexts{{\n";
  for (const Text& text : texts) {
    out += "    {" + Literal(text.language) + ",\n     " + Literal(text.source) +
           ",\n     " + Literal(text.translation) + "},\n";
  }
  out += "}};\n";

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(out.data(), static_cast<qint64>(out.size())) !=
          static_cast<qint64>(out.size())) {
    std::fprintf(stderr, "startup_texts_table: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
