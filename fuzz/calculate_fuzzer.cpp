// Calculate end to end on five fuzzed texts, through the recording form,
// against a result built from the plain references: each text read and
// narrowed by the reference reading, the sum rounded once, the caption made
// from the exact decimal expansion. The input is split on NUL bytes into
// the five box texts (missing ones are empty); what follows the fifth NUL,
// if anything, is the decimal separator the form hands over, else ".".
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "support/amount_reference.h"
#include "core/commands.h"
#include "core/overflow_error.h"
#include "support/exact_decimal.h"
#include "support/recording_form.h"

namespace {

using tovrin::kCostItemCount;

struct Expected {
  bool overflow = false;
  std::string caption;
  std::array<std::optional<tovrin::PartlyCounted>, kCostItemCount> counted;
};

Expected Reference(const std::array<std::string, kCostItemCount>& texts,
                   const std::string& separator) {
  Expected expected;
  double sum = 0.0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto read = tovrin::reference::ReadWithLength(texts[i], separator);
    if (!read) return {true, {}, {}};
    const std::optional<float> amount = tovrin::reference::Narrow(read->amount);
    if (!amount) return {true, {}, {}};
    sum += *amount;
    if (read->used != texts[i].size()) {
      expected.counted[i] = {read->used, tovrin::reference::TotalText(*amount, separator)};
    }
  }
  const std::optional<float> total = tovrin::reference::Narrow(sum);
  if (!total) return {true, {}, {}};
  expected.caption = tovrin::reference::TotalText(*total, separator);
  return expected;
}

[[noreturn]] void Report(const std::array<std::string, kCostItemCount>& texts,
                         const char* what) {
  std::fprintf(stderr, "%s differs for the texts:\n", what);
  for (const std::string& text : texts) {
    std::fprintf(stderr, "  \"%.*s\"\n", static_cast<int>(text.size()), text.data());
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::array<std::string, kCostItemCount> typed;
  for (std::string& text : typed) {
    const std::size_t end = std::min(input.find('\0'), input.size());
    text = std::string(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  tovrin::testing_support::RecordingForm form(input.empty() ? "." : std::string(input));
  form.texts = typed;

  bool overflow = false;
  try {
    tovrin::Calculate(form);
  } catch (const tovrin::OverflowError&) {
    overflow = true;
  }
  const Expected expected = Reference(typed, form.DecimalSeparator());

  if (form.texts != typed) Report(typed, "the boxes were rewritten:");
  if (overflow != expected.overflow) Report(typed, "overflow");
  if (overflow) {
    // Stopped where it arose: no caption, no marks, no focus, nothing ended.
    const bool marked = std::any_of(form.counted.begin(), form.counted.end(),
                                    [](const auto& mark) { return mark.has_value(); });
    if (!form.caption.empty() || marked || form.focus.has_value() || form.ended) {
      Report(typed, "the window after an overflow");
    }
    return 0;
  }
  if (form.caption != expected.caption) Report(typed, "the caption");
  if (form.counted != expected.counted) Report(typed, "what each box counted");
  if (form.focus != tovrin::FocusTarget::cmdReset) Report(typed, "the focus");
  if (form.ended) Report(typed, "the end of the program");
  return 0;
}
