// The native side of the web page's differential check: runs Calculate on
// evenings read from a file and writes what it did, in the same form as
// differential_test.mjs writes what the page's WebAssembly core did.
//
//   native_calculate EVENINGS OUTPUT
//
// EVENINGS has one evening a line: the decimal separator and the five texts,
// each as the hex digits of its UTF-8 bytes ("-" for the empty text),
// separated by spaces. OUTPUT gets one line per evening:
//   result|caption|focus|calls|mark1|...|mark5|text1|...|text5
// with "ok", "overflow" or "other" as the result, texts in hex, a mark as
// "used:countedAs" or "-", and the form's calls joined by commas.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/calculator.h"
#include "tests/support/recording_form.h"

namespace {

std::string FromHex(const std::string& hex) {
  std::string text;
  if (hex == "-") return text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return text;
}

std::string ToHex(const std::string& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xFu];
  }
  return hex.empty() ? "-" : hex;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: native_calculate EVENINGS OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ofstream out(argv[2]);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string separator;
    fields >> separator;
    tovrin::testing_support::RecordingForm form(FromHex(separator));
    for (std::string& text : form.texts) {
      std::string hex;
      fields >> hex;
      text = FromHex(hex);
    }
    tovrin::Calculator calculator(form);
    const tovrin::Failure failure = calculator.Calculate();
    const char* result = failure == tovrin::Failure::None       ? "ok"
                         : failure == tovrin::Failure::Overflow ? "overflow"
                                                                : "other";
    std::string calls;
    for (const std::string& call : form.calls) calls += (calls.empty() ? "" : ",") + call;
    out << result << '|' << ToHex(form.caption) << '|'
        << (!form.focus                                    ? "-"
            : *form.focus == tovrin::FocusTarget::cmdReset ? "cmdReset"
                                                           : "txtTransportation")
        << '|' << calls;
    for (const auto& mark : form.counted) {
      out << '|'
          << (mark ? std::to_string(mark->used) + ":" + ToHex(mark->counted_as) : "-");
    }
    for (const std::string& text : form.texts) out << '|' << ToHex(text);
    out << '\n';
  }
  return out ? 0 : 1;
}
