// A CostForm that only remembers: five texts, what each counted, a caption,
// a focus target, a flag for the end of the program, and the order in which
// it was asked. Its decimal separator is the one the test makes it with.
// Like the window, it gives back exactly what it was given: the window shows
// numbers in the user's digits, yet GetTotalCaption and GetCounted return
// the core's own texts, byte for byte, so bringing back an evening changes
// nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/cost_form.h"

namespace tovrin::testing_support {

class RecordingForm : public CostForm {
 public:
  explicit RecordingForm(std::string separator = ".") : CostForm(std::move(separator)) {}

  std::array<std::string, kCostItemCount> texts;
  std::string caption;
  std::optional<FocusTarget> focus;
  bool ended = false;
  std::array<std::optional<PartlyCounted>, kCostItemCount> counted;
  mutable std::vector<std::string> calls;

  std::string GetText(CostItem item) const override {
    calls.push_back("GetText " + std::to_string(IndexOf(item)));
    return texts[IndexOf(item)];
  }
  void SetText(CostItem item, std::string_view text) override {
    calls.push_back("SetText " + std::to_string(IndexOf(item)));
    // Like the window: a mark stands for the text it was made for.
    if (texts[IndexOf(item)] != text) counted[IndexOf(item)].reset();
    texts[IndexOf(item)] = text;
  }
  void SetTotalCaption(std::string_view text) override {
    calls.push_back("SetTotalCaption");
    caption = text;
  }
  std::string GetTotalCaption() const override {
    calls.push_back("GetTotalCaption");
    return caption;
  }
  void ShowCounted(CostItem item, const std::optional<PartlyCounted>& mark) override {
    calls.push_back("ShowCounted " + std::to_string(IndexOf(item)));
    counted[IndexOf(item)] = mark;
  }
  std::optional<PartlyCounted> GetCounted(CostItem item) const override {
    calls.push_back("GetCounted " + std::to_string(IndexOf(item)));
    return counted[IndexOf(item)];
  }
  void MoveFocus(FocusTarget target) override {
    calls.push_back("MoveFocus");
    focus = target;
  }
  void EndProgram() override {
    calls.push_back("EndProgram");
    ended = true;
  }
};

}  // namespace tovrin::testing_support
