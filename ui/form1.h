// Form1, the calculator's one window. It is a declared layout and nothing
// more: the controls at their fixed places, the three buttons wired to the
// commands, and the CostForm operations those commands use. An error that
// leaves a command is reported in a message box; the window then carries on
// exactly as it was, so nothing the user typed is lost.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "core/commands.h"
#include "core/cost_form.h"

class QLabel;
class QPushButton;
class DecorativePicture;
class EntryBox;
class TotalLabel;

class Form1 : public QWidget, public tovrin::CostForm {
  Q_OBJECT

 public:
  // What each button runs. The calculator's own commands unless told
  // otherwise; a test hands in commands that fail as no amount can.
  using Command = void (*)(tovrin::CostForm&);
  struct Commands {
    Command calculate;
    Command reset;
    Command exit;
  };
  static const Commands kCalculatorCommands;

  explicit Form1(QWidget* parent = nullptr);
  explicit Form1(const Commands& commands, QWidget* parent = nullptr);

  // CostForm
  std::string GetText(tovrin::CostItem item) const override;
  void SetText(tovrin::CostItem item, std::string_view text) override;
  void SetTotalCaption(std::string_view text) override;
  std::string GetTotalCaption() const override;
  void ShowCounted(tovrin::CostItem item,
                   const std::optional<tovrin::PartlyCounted>& counted) override;
  std::optional<tovrin::PartlyCounted> GetCounted(tovrin::CostItem item) const override;
  void MoveFocus(tovrin::FocusTarget target) override;
  std::string DecimalSeparator() const override;
  void EndProgram() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Runs a command against this form. An error that leaves it (an overflow,
  // or any standard exception, out of memory included) is reported in a
  // message box and goes no further; the window stays as it was, focus
  // included, and the program carries on.
  void Run(Command command);

  // One helper per kind of control; each places its control at the place
  // given in twips and names it.
  QPushButton* AddButton(const char* name, const QString& caption, const QString& tip,
                         QRect twips);
  QLabel* AddCaptionLabel(const char* name, const QString& caption, QRect twips);
  TotalLabel* AddTotalLabel(const char* name, const QString& tip, QRect twips);
  EntryBox* AddEntryBox(const char* name, QLabel* caption, QRect twips);
  DecorativePicture* AddPicture(const char* name, QRect twips);

  // Behaviour beside the layout: copying the total's selection with Ctrl+C,
  // and taking back a Reset with Ctrl+Z.
  void RouteCopyToTheTotal();
  void OfferToTakeBackReset();
  void TakeBackReset();

  struct ErrorReport {
    const char* name = "";
    QString title;
    QString text;
  };
  void Report(const ErrorReport& report);
  void ReturnFocus(QWidget* focus);

  std::array<EntryBox*, tovrin::kCostItemCount> boxes_{};
  // What each box counted at the last Calculate; it stands while the box
  // shows its mark.
  std::array<std::optional<tovrin::PartlyCounted>, tovrin::kCostItemCount> counted_{};
  // What the last Reset cleared, until anything is typed or calculated.
  std::optional<tovrin::Evening> cleared_;
  TotalLabel* total_ = nullptr;
  QPushButton* reset_ = nullptr;
};
