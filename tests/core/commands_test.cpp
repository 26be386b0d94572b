/*
 * Tests the Calculate, Reset and Exit commands against a RecordingForm. The form keeps its boxes
 * in texts, the total in caption, the focus, a per-box "counted" mark, whether the program ended,
 * and each call made to it in calls. Each test fills the boxes through FormWith, runs one command,
 * then checks what the form shows and the order of its calls. For Calculate the tests cover
 * totals, the partial-read marks, reading and writing with the form's separator, and overflow
 * leaving the form as it was.
 */
#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/overflow_error.h"
#include "support/recording_form.h"

namespace tovrin {
namespace {

using testing_support::RecordingForm;
using Texts = std::array<std::string, kCostItemCount>;

// The separator goes to the form, and Calculate both reads the boxes and writes the total with it.
// The default "." makes the boxes and the total use the period.
RecordingForm FormWith(Texts texts, std::string separator = ".") {
  RecordingForm form(std::move(separator));
  form.texts = std::move(texts);
  return form;
}

TEST(Calculate, ShowsTheTotalAndMovesToReset) {
  struct Case {
    const char* why;
    Texts texts;
    const char* caption;
  };
  // In the narrowing case, 16777217 has no single-precision value and becomes 16777216 (2^24). The
  // single total stays 16777216 and is written with seven significant digits as 1.677722E+07.
  for (const Case& c : std::initializer_list<Case>{
           {"all empty", {"", "", "", "", ""}, "0"},
           {"typical evening", {"25", "150.50", "80", "45.25", "60"}, "360.75"},
           {"single total is exactly 25", {"19.99", "5.01", "", "", ""}, "25"},
           {"currency first counts 0, words after count the number",
            {"$30", "30 dollars", "", "", ""}, "30"},
           {"negative lowers", {"100", "-20", "", "", ""}, "80"},
           {"each amount narrowed before adding", {"16777217", "1", "", "", ""}, "1.677722E+07"},
           {"hex and octal", {"&H1F", "&O17", "", "", ""}, "46"},
       }) {
    RecordingForm form = FormWith(c.texts);
    Calculate(form);
    EXPECT_EQ(form.caption, c.caption) << c.why;
    EXPECT_EQ(form.focus, FocusTarget::cmdReset) << c.why;
    EXPECT_EQ(form.texts, c.texts) << c.why << ": the boxes must stay as typed";
    EXPECT_FALSE(form.ended);
  }
}

TEST(Calculate, ReadsEachBoxOnceInOrderThenShows) {
  RecordingForm form = FormWith({"1", "2", "3", "4", "5"});
  Calculate(form);
  EXPECT_EQ(form.calls, (std::vector<std::string>{"GetText 0", "GetText 1", "GetText 2",
                                                  "GetText 3", "GetText 4",
                                                  "ShowCounted 0", "ShowCounted 1",
                                                  "ShowCounted 2", "ShowCounted 3",
                                                  "ShowCounted 4", "SetTotalCaption",
                                                  "MoveFocus"}));
}

// Each box is told whether it was read whole, or how much of it counted and
// the amount that gave, written as the total is.
TEST(Calculate, ShowsWhatEachBoxCounted) {
  using Mark = std::optional<PartlyCounted>;
  // A mark is how many bytes counted, and the amount they gave written with the form's separator.
  // For example, "12.5 dollars" counts "12.5" and the blank after it, 5 bytes, giving "12,5".
  // "0.1x" gives 0.1 narrowed to single, written with seven digits as "0,1".
  struct Case {
    const char* text;
    Mark mark;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"", std::nullopt},
           {"   ", std::nullopt},
           {"1 200", std::nullopt},
           {"&H1F", std::nullopt},
           {" 45 ", std::nullopt},
           {"2.5e2", std::nullopt},
           {"20,50", std::nullopt},  // the form's separator is a decimal mark
           {"1.000,50", PartlyCounted{5, "1"}},
           {"20;50", PartlyCounted{2, "20"}},
           {"12.5 dollars", PartlyCounted{5, "12,5"}},
           {"$5", PartlyCounted{0, "0"}},
           {"&H", PartlyCounted{0, "0"}},
           {"0.1x", PartlyCounted{3, "0,1"}},  // the amount as narrowed, seven digits
           {"1e", PartlyCounted{1, "1"}},
       }) {
    // The text sits in box 2 under a comma separator. Box 0 stays empty and must carry no mark.
    RecordingForm form = FormWith({"", "", c.text, "", ""}, ",");
    Calculate(form);
    EXPECT_EQ(form.counted[2], c.mark) << '"' << c.text << '"';
    EXPECT_EQ(form.counted[0], Mark()) << '"' << c.text << '"';
  }
}

// With several boxes read in part, each says what it counted itself, never
// the total or another box's amount.
TEST(Calculate, EachMarkSaysItsOwnAmount) {
  using Mark = std::optional<PartlyCounted>;
  RecordingForm form = FormWith({"20;50", "12.5 dollars", "7", "$5", "1e3x"}, ",");
  Calculate(form);
  EXPECT_EQ(form.counted, (std::array<Mark, kCostItemCount>{
                              PartlyCounted{2, "20"}, PartlyCounted{5, "12,5"}, std::nullopt,
                              PartlyCounted{0, "0"}, PartlyCounted{3, "1000"}}));
  // The counted amounts are 20 + 12.5 + 7 + 0 + 1000 = 1039.5, written with the comma.
  EXPECT_EQ(form.caption, "1039,5");
}

// A box read whole after an edit loses the mark an earlier Calculate gave.
TEST(Calculate, ClearsAMarkNoLongerTrue) {
  RecordingForm form = FormWith({"12,50", "", "", "", ""});
  Calculate(form);
  ASSERT_TRUE(form.counted[0].has_value());
  form.texts[0] = "12.50";  // typed in the box; the recording form keeps the mark
  // A stale mark is planted, because the recording form does not clear marks by itself. The second
  // Calculate reads "12.50" whole and must remove it.
  form.counted[0] = PartlyCounted{2, "12"};
  Calculate(form);
  EXPECT_FALSE(form.counted[0].has_value());
}

// The window hands over the desktop's separator; the total is written with
// exactly that, never with one the core finds for itself.
TEST(Calculate, WritesTheTotalWithTheFormsSeparator) {
  struct Case {
    const char* separator;
    const char* caption;
  };
  for (const Case& c : std::initializer_list<Case>{
           {".", "12.5"},
           {",", "12,5"},
           {"\xD9\xAB", "12\xD9\xAB" "5"},  // U+066B, two bytes
       }) {
    RecordingForm form = FormWith({"10.25", "2.25", "", "", ""}, c.separator);
    Calculate(form);
    EXPECT_EQ(form.caption, c.caption) << c.separator;
  }
}

// The boxes are read with the form's separator beside the period: a box
// written the user's way is read whole and not marked.
TEST(Calculate, ReadsTheBoxesWithTheFormsSeparator) {
  struct Case {
    const char* separator;
    const char* text;
    const char* caption;
    std::optional<PartlyCounted> mark;
  };
  // With "." as separator, "1,200" counts only the 1, so the total is 1 + 25 = 26 and the box is
  // marked {1, "1"}. With ",", "150,50" + 25 = 175.5.
  for (const Case& c : std::initializer_list<Case>{
           {",", "150,50", "175,5", std::nullopt},
           {".", "1,200", "26", PartlyCounted{1, "1"}},
           {",", "1.000,50", "26", PartlyCounted{5, "1"}},
           {"\xD9\xAB", "\xD9\xA1\xD9\xA5\xD9\xA0\xD9\xAB\xD9\xA5", "175\xD9\xAB" "5",
            std::nullopt},
       }) {
    RecordingForm form = FormWith({c.text, "25", "", "", ""}, c.separator);
    Calculate(form);
    EXPECT_EQ(form.caption, c.caption) << c.text;
    EXPECT_EQ(form.counted[0], c.mark) << c.text;
  }
}

TEST(Calculate, IsRepeatableAndShowsNothingNewUntilRunAgain) {
  RecordingForm form = FormWith({"10", "", "", "", ""});
  Calculate(form);
  Calculate(form);
  EXPECT_EQ(form.caption, "10");
  // Editing a box changes nothing shown until Calculate runs again.
  form.texts[4] = "5";
  EXPECT_EQ(form.caption, "10");
  Calculate(form);
  EXPECT_EQ(form.caption, "15");
}

TEST(Calculate, OverflowStopsWhereItArises) {
  struct Case {
    const char* why;
    Texts texts;
    // The calls recorded before the throw: an overflowing box stops the reading right after its
    // own GetText. Overflow of the total comes after all five reads and before any ShowCounted,
    // since 3e38 + 3e38 exceeds the single range. "&H123456789" has nine hex digits, more than 32
    // bits.
    std::size_t boxes_read;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"amount beyond single range", {"1", "2", "1e39", "4", "5"}, 3},
           {"amount beyond double range", {"1e400", "2", "3", "4", "5"}, 1},
           {"hex too wide", {"", "", "", "", "&H123456789"}, 5},
           {"total beyond single range", {"3e38", "3e38", "", "", ""}, 5},
       }) {
    RecordingForm form = FormWith(c.texts);
    form.caption = "earlier";
    const PartlyCounted earlier_mark{1, "9"};
    // A mark set before the failing Calculate must survive it, since no ShowCounted runs.
    form.counted[1] = earlier_mark;
    EXPECT_THROW(Calculate(form), OverflowError) << c.why;
    EXPECT_EQ(form.counted[1], earlier_mark) << c.why << ": marks stay as they were";
    EXPECT_EQ(form.calls.size(), c.boxes_read) << c.why << ": later boxes must stay unread";
    EXPECT_EQ(form.caption, "earlier") << c.why;
    EXPECT_FALSE(form.focus.has_value()) << c.why;
    EXPECT_EQ(form.texts, c.texts) << c.why;
  }
}

TEST(Reset, EmptiesBoxesThenTotalThenFocusesTransportation) {
  RecordingForm form = FormWith({"25", "150.50", "80", "45.25", "60"});
  Calculate(form);
  // Clears Calculate's calls so that only Reset's calls are compared.
  form.calls.clear();
  Reset(form);
  EXPECT_EQ(form.texts, (Texts{"", "", "", "", ""}));
  EXPECT_EQ(form.caption, "");
  EXPECT_EQ(form.focus, FocusTarget::txtTransportation);
  EXPECT_EQ(form.calls, (std::vector<std::string>{"SetText 0", "SetText 1", "SetText 2",
                                                  "SetText 3", "SetText 4", "SetTotalCaption",
                                                  "MoveFocus"}));
}

TEST(Reset, OnAnEmptyWindowLeavesItEmpty) {
  RecordingForm form;
  Reset(form);
  EXPECT_EQ(form.texts, (Texts{"", "", "", "", ""}));
  EXPECT_EQ(form.caption, "");
  EXPECT_EQ(form.focus, FocusTarget::txtTransportation);
}

TEST(Exit, EndsTheProgramAndTouchesNothingElse) {
  // The boxes hold "1e400", which would overflow if read. Exit must end without reading any box,
  // so it makes only the one call.
  RecordingForm form = FormWith({"1e400", "abc", "", "", ""});
  form.caption = "7";
  Exit(form);
  EXPECT_TRUE(form.ended);
  EXPECT_EQ(form.calls, std::vector<std::string>{"EndProgram"});
  EXPECT_EQ(form.caption, "7");
}

}  // namespace
}  // namespace tovrin
