// Form1, the calculator's one window: its controls at their fixed places,
// the three buttons wired to the commands, and the CostForm operations those
// commands use. Each control knows its own look (caption_label.h,
// total_label.h, command_button.h, entry_box.h, decorative_picture.h); the
// window gives each its name, place and words. The behaviour beside the
// layout lives in rooms of its own, which this only sets up: the buttons'
// captions fitted to their size (command_button.h), the focus cue
// (focus_cue.h), Ctrl+C for the total (copy_to_total.h), Ctrl+Z after Reset
// (reset_take_back.h), and what a failed command shows (error_report.h). The
// order in which a button's command runs, and what stopped it, are the
// core's (core/calculator.h).
#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "core/calculator.h"
#include "core/cost_form.h"

class QLabel;
class QPushButton;

namespace tovrin::ui {

class DecorativePicture;
class EntryBox;
class TotalLabel;

class Form1 : public QWidget, public CostForm {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // CostForm
  std::string GetText(CostItem item) const override;
  void SetText(CostItem item, std::string_view text) override;
  void SetTotalCaption(std::string_view text) override;
  std::string GetTotalCaption() const override;
  void ShowCounted(CostItem item, const std::optional<PartlyCounted>& counted) override;
  std::optional<PartlyCounted> GetCounted(CostItem item) const override;
  void MoveFocus(FocusTarget target) override;
  void EndProgram() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Reports what stopped a command (error_report.h).
  void Report(Failure failure);
  // `locale`: the desktop's regional settings, looked up once, as the
  // window is made.
  Form1(const QLocale& locale, QWidget* parent);

  // One helper per kind of control; each places its control at the place
  // given in twips and names it.
  QPushButton* AddButton(const char* name, const QString& caption, const QString& tip,
                         QRect twips);
  QLabel* AddCaptionLabel(const char* name, const QString& caption, QRect twips);
  TotalLabel* AddTotalLabel(const char* name, const QString& caption, QRect twips);
  EntryBox* AddEntryBox(const char* name, QLabel* caption, QRect twips);
  DecorativePicture* AddPicture(const char* name, QRect twips);
  void Place(QWidget* control, QRect pixels);

  // The desktop's regional settings as the window was made: the separator
  // the core was given, and the digits every number it shows is written in.
  const QLocale locale_;
  std::array<EntryBox*, kCostItemCount> boxes_{};
  TotalLabel* total_ = nullptr;
  // The total as the core wrote it, which GetTotalCaption gives back; the
  // label shows it in the user's digits.
  std::string total_caption_;
  QPushButton* reset_ = nullptr;
  // The commands on this form, and the evening Ctrl+Z may bring back.
  Calculator calculator_{*this};
};

}  // namespace tovrin::ui
