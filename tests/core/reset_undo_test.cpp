#include "core/reset_undo.h"

#include <gtest/gtest.h>

#include "core/commands.h"
#include "support/recording_form.h"

namespace tovrin {
namespace {

using testing_support::RecordingForm;
using Texts = std::array<std::string, kCostItemCount>;
using Marks = std::array<std::optional<PartlyCounted>, kCostItemCount>;

RecordingForm FormWith(Texts texts, std::string separator = ".") {
  RecordingForm form(std::move(separator));
  form.texts = std::move(texts);
  return form;
}

// The evening Reset cleared comes back whole, marks included, with the focus
// on Reset as after Calculate.
TEST(RememberEvening, BringBackRestoresItWhole) {
  RecordingForm form = FormWith({"25", "12,50", "", "$5", "60"});
  Calculate(form);
  const Texts typed = form.texts;
  const Marks marks = form.counted;
  const std::string caption = form.caption;
  ASSERT_EQ(caption, "97");

  const std::optional<Evening> evening = RememberEvening(form);
  ASSERT_TRUE(evening.has_value());
  Reset(form);
  ASSERT_EQ(form.texts, (Texts{"", "", "", "", ""}));
  ASSERT_EQ(form.counted, Marks{});

  form.calls.clear();
  BringBack(form, *evening);
  EXPECT_EQ(form.texts, typed);
  EXPECT_EQ(form.counted, marks);
  EXPECT_EQ(form.caption, caption);
  EXPECT_EQ(form.focus, FocusTarget::cmdReset);
  // Texts first: a text set after its mark would drop the mark again.
  EXPECT_EQ(form.calls,
            (std::vector<std::string>{"SetText 0", "SetText 1", "SetText 2", "SetText 3",
                                      "SetText 4", "ShowCounted 0", "ShowCounted 1",
                                      "ShowCounted 2", "ShowCounted 3", "ShowCounted 4",
                                      "SetTotalCaption", "MoveFocus"}));
}

// Taking back a Reset gives the form back the very bytes it had, whatever
// the script and separator: the texts as typed, the marks and the total as
// the core wrote them (ASCII digits, the form's separator). A window that
// handed back the total in the user's digits would fail here.
TEST(ResetUndo, TakeBackRestoresEveryTextByteForByte) {
  struct Case {
    const char* why;
    const char* separator;
    Texts texts;
    const char* caption;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"Arabic-Indic digits, Arabic separator",
            "\xD9\xAB",  // U+066B ARABIC DECIMAL SEPARATOR
            {"\xD9\xA1\xD9\xA9.\xD9\xA5",   // 19.5 in Arabic-Indic digits
             "\xD9\xA3\xD9\xA0\xD9\xAA",    // 30 and U+066A ARABIC PERCENT SIGN
             "", "9 dollars",
             "\xD9\xA1\xD9\xA2\xD9\xAB\xD9\xA0\xD9\xAB"},  // 12, then U+066B, 0 and a second one
            "70\xD9\xAB" "5"},
           {"comma", ",", {"19.99", "5.01", "", "$5", "0.5x"}, "25,5"},
       }) {
    RecordingForm form = FormWith(c.texts, c.separator);
    Calculate(form);
    ASSERT_EQ(form.caption, c.caption) << c.why;
    const Texts texts = form.texts;
    const Marks marks = form.counted;
    ASSERT_NE(marks, Marks{}) << c.why << ": some box must be marked";

    ResetUndo undo;
    undo.BeforeReset(form);
    Reset(form);
    ASSERT_EQ(form.caption, "") << c.why;
    undo.TakeBack(form);
    EXPECT_EQ(form.texts, texts) << c.why;
    EXPECT_EQ(form.counted, marks) << c.why;
    EXPECT_EQ(form.caption, c.caption) << c.why;
  }
}

// Anything shown is worth keeping, wherever it stands; only a window with
// nothing in it is not an evening.
TEST(RememberEvening, KeepsAnyWindowWithSomethingInIt) {
  struct Case {
    const char* why;
    Texts texts;
    const char* caption;
    bool kept;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"nothing anywhere", {"", "", "", "", ""}, "", false},
           {"a total only (Calculate on empty boxes)", {"", "", "", "", ""}, "0", true},
           {"first box only", {"25", "", "", "", ""}, "", true},
           {"the first boxes, last one empty, before any Calculate",
            {"25", "150.50", "80", "", ""},
            "",
            true},
           {"middle box only", {"", "", "abc", "", ""}, "", true},
           {"last box only", {"", "", "", "", "abc"}, "", true},
           {"a blank is something typed", {"", " ", "", "", ""}, "", true},
       }) {
    RecordingForm form = FormWith(c.texts);
    form.caption = c.caption;
    const std::optional<Evening> evening = RememberEvening(form);
    ASSERT_EQ(evening.has_value(), c.kept) << c.why;
    if (evening) {
      EXPECT_EQ(evening->texts, c.texts) << c.why;
      EXPECT_EQ(evening->caption, c.caption) << c.why;
    }
  }
}

// When Ctrl+Z still takes back a Reset: each row is what the user does after
// typing an evening, and what Ctrl+Z then brings back.
TEST(ResetUndo, OfferedUntilAnythingIsTypedOrCalculated) {
  enum Step { kReset, kTyped, kCalculated, kTakeBack };
  const Texts evening = {"25", "150.50", "80", "", ""};
  struct Case {
    const char* why;
    std::vector<Step> steps;
    bool brought_back;  // by a final TakeBack
  };
  for (const Case& c : std::initializer_list<Case>{
           {"right after Reset", {kReset}, true},
           {"after Reset pressed twice", {kReset, kReset}, true},
           {"after typing", {kReset, kTyped}, false},
           {"after Calculate", {kReset, kCalculated}, false},
           {"Reset again after taking one back", {kReset, kTakeBack, kReset}, true},
           {"not a second time", {kReset, kTakeBack}, false},
           {"typing before Reset does not matter", {kTyped, kReset}, true},
           {"Calculate before Reset does not matter", {kCalculated, kReset}, true},
           {"never Reset", {}, false},
       }) {
    RecordingForm form = FormWith(evening);
    ResetUndo undo;
    for (const Step step : c.steps) {
      switch (step) {
        case kReset:
          undo.BeforeReset(form);
          Reset(form);
          break;
        case kTyped:
          undo.Typed();
          break;
        case kCalculated:
          undo.Calculated();
          break;
        case kTakeBack:
          undo.TakeBack(form);
          break;
      }
    }
    EXPECT_EQ(undo.CanTakeBack(), c.brought_back) << c.why;
    form.calls.clear();
    undo.TakeBack(form);
    if (c.brought_back) {
      EXPECT_EQ(form.texts, evening) << c.why;
      EXPECT_EQ(form.focus, FocusTarget::cmdReset) << c.why;
    } else {
      EXPECT_TRUE(form.calls.empty()) << c.why << ": nothing may be brought back";
    }
    EXPECT_FALSE(undo.CanTakeBack()) << c.why << ": an evening comes back once";
  }
}

}  // namespace
}  // namespace tovrin
