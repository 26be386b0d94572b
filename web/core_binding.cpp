// The core as the page sees it: the page's form object implements CostForm,
// and the core's Calculator (core/calculator.h) runs the commands and takes
// back a Reset on it. What stopped a command crosses as the enum Failure,
// which the page puts into its own words; no exception crosses into
// JavaScript, where it would arrive as a bare pointer.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/calculator.h"
#include "core/cost_form.h"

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

// The core's Calculator on the page's form, which it holds, so that the
// page hands its form over once.
class PageCalculator {
 public:
  explicit PageCalculator(val page) : form_(std::move(page)) {}

  Failure Calculate() { return calculator_.Calculate(); }
  Failure Reset() { return calculator_.Reset(); }
  Failure Exit() { return calculator_.Exit(); }
  void Typed() { calculator_.Typed(); }
  bool CanTakeBack() const { return calculator_.CanTakeBack(); }
  Failure TakeBack() { return calculator_.TakeBack(); }

 private:
  PageForm form_;
  Calculator calculator_{form_};
};

EMSCRIPTEN_BINDINGS(tovrin_core) {
  emscripten::enum_<Failure>("Failure")
      .value("None", Failure::None)
      .value("Overflow", Failure::Overflow)
      .value("OutOfMemory", Failure::OutOfMemory)
      .value("Other", Failure::Other);
  emscripten::class_<PageCalculator>("Calculator")
      .constructor<val>()
      .function("calculate", &PageCalculator::Calculate)
      .function("reset", &PageCalculator::Reset)
      .function("exit", &PageCalculator::Exit)
      .function("typed", &PageCalculator::Typed)
      .function("canTakeBack", &PageCalculator::CanTakeBack)
      .function("takeBack", &PageCalculator::TakeBack);
}

}  // namespace
}  // namespace tovrin::web
