#include "core/calculator.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/overflow_error.h"
#include "support/recording_form.h"

namespace tovrin {

// For readable failures; found by GoogleTest beside the enum.
void PrintTo(Failure failure, std::ostream* out);
void PrintTo(Failure failure, std::ostream* out) {
  constexpr const char* kNames[] = {"None", "Overflow", "OutOfMemory", "Other"};
  *out << kNames[static_cast<int>(failure)];
}

namespace {

using testing_support::RecordingForm;
using Texts = std::array<std::string, kCostItemCount>;

// A recording form whose boxes fail once `fault` is set: reading or writing
// a box, or ending the program, then throws what `fault` throws.
class FailingForm : public RecordingForm {
 public:
  std::function<void()> fault;

  std::string GetText(CostItem item) const override {
    if (fault) fault();
    return RecordingForm::GetText(item);
  }
  void SetText(CostItem item, std::string_view text) override {
    if (fault) fault();
    RecordingForm::SetText(item, text);
  }
  void EndProgram() override {
    if (fault) fault();
    RecordingForm::EndProgram();
  }
};

enum Command { kCalculate, kReset, kExit };

Failure RunCommand(Calculator& calculator, Command command) {
  switch (command) {
    case kCalculate:
      return calculator.Calculate();
    case kReset:
      return calculator.Reset();
    case kExit:
      return calculator.Exit();
  }
  return Failure::Other;
}

// Every command gives what stopped it as a kind, and throws nothing; a
// command that fails where it starts leaves the form as it was.
TEST(Calculator, SaysWhatStoppedACommand) {
  const std::function<void()> none;
  const auto overflow = [] { throw OverflowError(); };
  const auto out_of_memory = [] { throw std::bad_alloc(); };
  const auto broken = [] { throw std::runtime_error("something broke"); };
  const auto not_standard = [] { throw 42; };
  struct Case {
    const char* why;
    Command command;
    Texts texts;
    std::function<void()> fault;
    Failure failure;
    bool untouched;  // the boxes and the total as they were
  };
  const Texts evening = {"25", "150.50", "80", "", ""};
  for (const Case& c : std::initializer_list<Case>{
           {"Calculate", kCalculate, evening, none, Failure::None, false},
           {"Calculate, an amount too large",
            kCalculate,
            {"1e39", "", "", "", ""},
            none,
            Failure::Overflow,
            true},
           {"Calculate, the total too large",
            kCalculate,
            {"3e38", "3e38", "", "", ""},
            none,
            Failure::Overflow,
            true},
           {"Calculate, a box overflows", kCalculate, evening, overflow,
            Failure::Overflow, true},
           {"Calculate, out of memory", kCalculate, evening, out_of_memory,
            Failure::OutOfMemory, true},
           {"Calculate, a standard exception", kCalculate, evening, broken,
            Failure::Other, true},
           {"Calculate, something not an exception", kCalculate, evening, not_standard,
            Failure::Other, true},
           {"Reset", kReset, evening, none, Failure::None, false},
           {"Reset, out of memory keeping the evening", kReset, evening, out_of_memory,
            Failure::OutOfMemory, true},
           {"Reset, a standard exception", kReset, evening, broken, Failure::Other, true},
           {"Exit", kExit, evening, none, Failure::None, true},
           {"Exit, a standard exception", kExit, evening, broken, Failure::Other, true},
       }) {
    FailingForm form;
    form.texts = c.texts;
    form.caption = "earlier";
    Calculator calculator(form);
    form.fault = c.fault;
    EXPECT_EQ(RunCommand(calculator, c.command), c.failure) << c.why;
    if (c.untouched) {
      EXPECT_EQ(form.texts, c.texts) << c.why;
      EXPECT_EQ(form.caption, "earlier") << c.why;
      EXPECT_FALSE(form.focus.has_value()) << c.why;
    }
  }
}

TEST(Calculator, SaysWhatStoppedATakeBack) {
  struct Case {
    const char* why;
    std::function<void()> fault;
    Failure failure;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"brought back", {}, Failure::None},
           {"out of memory", [] { throw std::bad_alloc(); }, Failure::OutOfMemory},
           {"a standard exception", [] { throw std::logic_error("broken"); },
            Failure::Other},
       }) {
    FailingForm form;
    form.texts = {"25", "", "", "", ""};
    Calculator calculator(form);
    ASSERT_EQ(calculator.Reset(), Failure::None) << c.why;
    form.fault = c.fault;
    EXPECT_EQ(calculator.TakeBack(), c.failure) << c.why;
    // Once, whether or not it got through.
    EXPECT_FALSE(calculator.CanTakeBack()) << c.why;
  }
}

// Ctrl+Z after Reset brings the evening back until anything newer is on the
// form: a new total, or a box typed in. Each row is what the user does to
// an evening of 25, 150.50 and 80, ending with Ctrl+Z, and what the form
// shows after it. An old evening brought back over a newer total or newer
// typing would lose what the user did last.
TEST(Calculator, TakeBackNeverBringsAnOldEveningOverANewerOne) {
  enum Action { kCalc, kClear, kType7, kUndo };
  const Texts evening = {"25", "150.50", "80", "", ""};
  const Texts empty = {"", "", "", "", ""};
  const Texts seven = {"7", "", "", "", ""};
  struct Case {
    const char* why;
    std::vector<Action> actions;  // then Ctrl+Z
    Texts texts;
    const char* caption;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"right after Reset", {kCalc, kClear}, evening, "255.5"},
           {"after Reset pressed twice", {kCalc, kClear, kClear}, evening, "255.5"},
           {"before any total", {kClear}, evening, ""},
           {"after a new total", {kCalc, kClear, kCalc}, empty, "0"},
           {"after a new total, Reset pressed twice",
            {kCalc, kClear, kClear, kCalc},
            empty,
            "0"},
           {"after a new total, no total before", {kClear, kCalc}, empty, "0"},
           {"after typing", {kCalc, kClear, kType7}, seven, ""},
           {"after typing and a new total", {kCalc, kClear, kType7, kCalc}, seven, "7"},
           {"not a second time", {kCalc, kClear, kUndo}, evening, "255.5"},
           {"a total after taking back, then Reset",
            {kCalc, kClear, kUndo, kCalc, kClear},
            evening,
            "255.5"},
       }) {
    RecordingForm form;
    form.texts = evening;
    Calculator calculator(form);
    for (const Action action : c.actions) {
      switch (action) {
        case kCalc:
          ASSERT_EQ(calculator.Calculate(), Failure::None) << c.why;
          break;
        case kClear:
          ASSERT_EQ(calculator.Reset(), Failure::None) << c.why;
          break;
        case kType7:
          // Assigned as a string: GCC 12 at -O3 warns wrongly (-Wrestrict,
          // GCC bug 105329) about a literal assigned into a string here.
          form.texts[0] = std::string("7");
          calculator.Typed();
          break;
        case kUndo:
          ASSERT_EQ(calculator.TakeBack(), Failure::None) << c.why;
          break;
      }
    }
    EXPECT_EQ(calculator.TakeBack(), Failure::None) << c.why;
    EXPECT_EQ(form.texts, c.texts) << c.why;
    EXPECT_EQ(form.caption, c.caption) << c.why;
    EXPECT_FALSE(calculator.CanTakeBack()) << c.why;
  }
}

}  // namespace
}  // namespace tovrin
