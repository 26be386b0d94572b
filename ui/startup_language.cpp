#include "ui/startup_language.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace tovrin::ui {
namespace {

// Where a language written with this script and territory leads Qt's
// translator (both "" where not written), by the locale QLocale makes of
// it: the translation, or "" for English.
struct StartupLocaleLead {
  std::string_view language;
  std::string_view script;
  std::string_view territory;
  std::string_view translation;
};

struct StartupTextEntry {
  std::string_view language;
  std::string_view source;
  const char* translation;
};

// kStartupLanguages, kStartupLocaleLeads and kStartupTexts, from the Qt
// Linguist files.
#include "ui/startup_texts.inc"

bool IsAsciiLetters(std::string_view text) {
  for (const char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

bool IsAsciiDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Cased(std::string_view text, bool first_upper, bool rest_upper) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const bool upper = i == 0 ? first_upper : rest_upper;
    const char c = out[i];
    if (upper && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Qt reads the withdrawn language codes, which older systems and Android
// still write, as the codes that replaced them: LANG=iw_IL gets the Hebrew
// window.
std::string CurrentCode(std::string language) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7>
      kWithdrawn{{{"no", "nb"}, {"tl", "fil"}, {"sh", "sr"}, {"mo", "ro"},
                  {"iw", "he"}, {"in", "id"}, {"ji", "yi"}}};
  for (const auto& [old_code, code] : kWithdrawn) {
    if (language == old_code) return std::string(code);
  }
  return language;
}

// A locale name as the environment writes it, "pt_BR.UTF-8", "sr_RS@latin",
// "zh-Hant-TW", taken apart as Qt takes it: a language of two or three
// letters, then perhaps a script of four letters, then perhaps a territory
// of two letters or three digits; the code set and modifier do not matter.
// "C", "POSIX" and anything else without a language give nothing.
struct LocaleName {
  std::string language;   // "pt"
  std::string script;     // "Hant"
  std::string territory;  // "BR"
};

std::optional<LocaleName> ParseLocaleName(std::string_view text) {
  text = text.substr(0, text.find_first_of(".@"));
  LocaleName name;
  std::size_t part = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("_-");
    const std::string_view piece = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (part == 0) {
      if (piece.size() < 2 || piece.size() > 3 || !IsAsciiLetters(piece))
        return std::nullopt;
      name.language = CurrentCode(Cased(piece, false, false));
    } else if (part == 1 && piece.size() == 4 && IsAsciiLetters(piece)) {
      name.script = Cased(piece, true, false);
    } else if ((piece.size() == 2 && IsAsciiLetters(piece)) ||
               (piece.size() == 3 && IsAsciiDigits(piece))) {
      name.territory = Cased(piece, true, true);
      break;
    } else {
      break;  // Qt reads no further either
    }
    ++part;
  }
  return name;
}

std::string_view Shipped(std::string_view name) {
  for (const std::string_view language : kStartupLanguages) {
    if (language == name) return language;
  }
  return {};
}

const StartupLocaleLead* LeadFor(std::string_view language, std::string_view script,
                                 std::string_view territory) {
  for (const StartupLocaleLead& lead : kStartupLocaleLeads) {
    if (lead.language == language && lead.script == script && lead.territory == territory)
      return &lead;
  }
  return nullptr;
}

// The translation one entry of the user's languages leads Qt's translator
// to, or "". Qt's translator tries the entry as written, then shorter by a
// part at a time ("zh_Hant_TW", "zh_Hant", "zh"); then the names of the
// locale QLocale makes of it, which for a language the window has only
// with a territory the table holds. Where Qt has no data for the script
// and territory written, QLocale drops the territory, then the script:
// "zh_Hans_TW" is zh_Hans, so zh_CN.
std::string_view TranslationFor(std::string_view entry) {
  const std::optional<LocaleName> name = ParseLocaleName(entry);
  if (!name) return {};
  if (!name->territory.empty() && name->script.empty()) {
    if (const auto found = Shipped(name->language + "_" + name->territory);
        !found.empty())
      return found;
  }
  if (const auto found = Shipped(name->language); !found.empty()) return found;
  const StartupLocaleLead* lead = LeadFor(name->language, name->script, name->territory);
  if (lead == nullptr && !name->territory.empty() && !name->script.empty())
    lead = LeadFor(name->language, name->script, {});
  if (lead == nullptr) lead = LeadFor(name->language, {}, {});
  return lead != nullptr ? lead->translation : std::string_view();
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

LanguageSettings LanguageSettings::FromEnvironment() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
          Variable("LANG")};
}

std::string_view StartupLanguage(const LanguageSettings& settings) {
  const std::string& locale = !settings.lc_all.empty()        ? settings.lc_all
                              : !settings.lc_messages.empty() ? settings.lc_messages
                                                              : settings.lang;
  if (settings.language.empty()) return TranslationFor(locale);
  // LANGUAGE stands in for the locale's language entirely, even under the C
  // locale: the first of its languages that the window speaks wins, and
  // none of them means English. An empty entry stands for the locale's
  // language where LANGUAGE starts with one (Qt takes the locale from
  // LANGUAGE's first entry otherwise, so then it adds nothing).
  std::string_view languages = settings.language;
  const bool starts_empty = languages.front() == ':';
  for (;;) {
    const std::size_t end = languages.find(':');
    const std::string_view entry = languages.substr(0, end);
    const std::string_view found = !entry.empty() ? TranslationFor(entry)
                                   : starts_empty ? TranslationFor(locale)
                                                  : std::string_view();
    if (!found.empty()) return found;
    if (end == std::string_view::npos) return {};
    languages.remove_prefix(end + 1);
  }
}

const char* StartupText(std::string_view language, const char* english) {
  if (language.empty()) return english;
  for (const StartupTextEntry& text : kStartupTexts) {
    if (text.language == language && text.source == english) return text.translation;
  }
  return english;
}

}  // namespace tovrin::ui
