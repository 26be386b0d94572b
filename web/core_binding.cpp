// The core as the page sees it: the page's form object implements CostForm,
// and Calculate, Reset, Exit and taking back a Reset run the core's own
// code on it. Errors are caught here, on the C++ side: an exception that
// crossed into JavaScript would arrive as a bare pointer.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/commands.h"
#include "core/cost_form.h"
#include "core/overflow_error.h"
#include "core/reset_undo.h"

namespace tovrin::web {
namespace {

using emscripten::val;

int Index(CostItem item) { return static_cast<int>(IndexOf(item)); }

// CostForm on a JavaScript object with methods of the same names, in
// lower camel case. Texts cross as UTF-8 std::string, which embind turns
// into JavaScript strings and back.
// The page says its decimal separator once, when the form is made, as the
// window does.
class PageForm final : public CostForm {
 public:
  explicit PageForm(val page)
      : CostForm(page.call<std::string>("decimalSeparator")), page_(std::move(page)) {}

  std::string GetText(CostItem item) const override {
    return page_.call<std::string>("getText", Index(item));
  }
  void SetText(CostItem item, std::string_view text) override {
    page_.call<void>("setText", Index(item), std::string(text));
  }
  void SetTotalCaption(std::string_view text) override {
    page_.call<void>("setTotalCaption", std::string(text));
  }
  std::string GetTotalCaption() const override {
    return page_.call<std::string>("getTotalCaption");
  }
  // A mark's `used` counts UTF-8 bytes, as the core does; it comes back
  // as it went.
  void ShowCounted(CostItem item, const std::optional<PartlyCounted>& counted) override {
    if (!counted) {
      page_.call<void>("showCounted", Index(item), val::null());
      return;
    }
    val mark = val::object();
    mark.set("used", counted->used);
    mark.set("countedAs", counted->counted_as);
    page_.call<void>("showCounted", Index(item), mark);
  }
  std::optional<PartlyCounted> GetCounted(CostItem item) const override {
    const val mark = page_.call<val>("getCounted", Index(item));
    if (mark.isNull() || mark.isUndefined()) return std::nullopt;
    return PartlyCounted{mark["used"].as<std::size_t>(),
                         mark["countedAs"].as<std::string>()};
  }
  void MoveFocus(FocusTarget target) override {
    page_.call<void>(
        "moveFocus",
        std::string(target == FocusTarget::cmdReset ? "cmdReset" : "txtTransportation"));
  }
  void EndProgram() override { page_.call<void>("endProgram"); }

 private:
  val page_;
};

// Runs a command; says what stopped it, or "" when it ran to its end.
template <class Steps>
std::string Guarded(Steps steps) {
  try {
    steps();
    return "";
  } catch (const OverflowError&) {
    return "overflow";
  } catch (const std::bad_alloc&) {
    return "memory";
  } catch (const std::exception&) {
    return "error";
  }
}

// The page's three commands and the one evening a Reset may be taken back
// to, as the window keeps them.
class Calculator {
 public:
  explicit Calculator(val page) : form_(std::move(page)) {}

  std::string RunCalculate() {
    return Guarded([this] {
      undo_.Calculated();
      Calculate(form_);
    });
  }
  std::string RunReset() {
    return Guarded([this] {
      undo_.BeforeReset(form_);
      Reset(form_);
    });
  }
  std::string RunExit() {
    return Guarded([this] { Exit(form_); });
  }
  void Typed() { undo_.Typed(); }
  bool CanTakeBack() const { return undo_.CanTakeBack(); }
  std::string TakeBack() {
    return Guarded([this] { undo_.TakeBack(form_); });
  }

 private:
  PageForm form_;
  ResetUndo undo_;
};

EMSCRIPTEN_BINDINGS(tovrin_core) {
  emscripten::class_<Calculator>("Calculator")
      .constructor<val>()
      .function("calculate", &Calculator::RunCalculate)
      .function("reset", &Calculator::RunReset)
      .function("exit", &Calculator::RunExit)
      .function("typed", &Calculator::Typed)
      .function("canTakeBack", &Calculator::CanTakeBack)
      .function("takeBack", &Calculator::TakeBack);
}

}  // namespace
}  // namespace tovrin::web
