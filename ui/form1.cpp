#include "ui/form1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <iterator>
#include <string_view>
#include <vector>

#include "layout/control_table.h"
#include "ui/caption_label.h"
#include "ui/command_button.h"
#include "ui/copy_to_total.h"
#include "ui/decorative_picture.h"
#include "ui/entry_box.h"
#include "ui/error_report.h"
#include "ui/focus_cue.h"
#include "ui/identity.h"
#include "ui/number_settings.h"
#include "ui/qt_workarounds/workarounds.h"
#include "ui/reset_take_back.h"
#include "ui/total_label.h"
#include "ui/utf8.h"
#include "ui/window_icon.h"

namespace tovrin::ui {
namespace {

using namespace layout;

// The window's words are filed under the fixed context "Form", as the
// control table's captions are, which the page reads them by too (tr()
// would file them under this class's C++ name).
QString FormText(const char* source) {
  return QCoreApplication::translate("Form", source);
}

QRect FromTwips(QRect twips) {
  return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
          twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel};
}

}  // namespace

Form1::Form1(QWidget* parent) : Form1(QLocale(), parent) {}

Form1::Form1(const QLocale& locale, QWidget* parent)
    : QWidget(parent), CostForm(DecimalSeparatorOf(locale)), locale_(locale) {
  setObjectName(QStringLiteral("Form1"));
  // The name in the user's language; the literal is here for the
  // translation tools, and must stay the project's name.
  static_assert(std::string_view(TOVRIN_APP_NAME) == "Tovrin Cost Calculator");
  setWindowTitle(QCoreApplication::translate("Form", "Tovrin Cost Calculator"));
  setWindowIcon(WindowIcon());
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  resize(FromTwips(kClientArea).size());

  // Controls in tab order; the labels are skipped by Tab because they never
  // take the focus.
  std::vector<QWidget*> tab_chain;
  std::array<QPushButton*, std::size(kButtons)> buttons{};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ButtonRow& row = kButtons[i];
    buttons[i] = AddButton(row.name, FormText(row.caption), FormText(row.tip), row.twips);
    tab_chain.push_back(buttons[i]);
  }
  auto [calculate, reset, exit] = buttons;
  reset_ = reset;

  std::array<QLabel*, kCostItemCount> captions{};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i] = AddCaptionLabel(kItems[i].label, FormText(kItems[i].caption),
                                  kItems[i].label_twips);
  }
  auto* total_caption =
      AddCaptionLabel(kTotal.label, FormText(kTotal.caption), kTotal.label_twips);
  total_ = AddTotalLabel(kTotal.control, FormText(kTotal.caption), kTotal.control_twips);
  total_caption->setBuddy(total_);

  std::array<QLineEdit*, kCostItemCount> boxes{};
  for (const CostItem item : kCostItems) {
    const std::size_t i = IndexOf(item);
    boxes_[i] = AddEntryBox(kItems[i].control, captions[i], kItems[i].control_twips);
    boxes[i] = boxes_[i];
    tab_chain.push_back(boxes_[i]);
  }

  tab_chain.push_back(AddPicture(kPicture.name, kPicture.twips));

  // The chain Tab follows, made explicit rather than left to creation order.
  for (std::size_t i = 1; i < tab_chain.size(); ++i)
    setTabOrder(tab_chain[i - 1], tab_chain[i]);

  // Behaviour beside the layout, each in its own room.
  new ButtonCaptionsFit(this, {calculate, reset, exit});
  ShowFocusCueWhileActive(this);
  new CopyToTotal(this, total_, boxes);
  new ResetTakeBack(this, calculator_, boxes);

  connect(calculate, &QPushButton::clicked, this,
          [this] { Report(calculator_.Calculate()); });
  connect(reset, &QPushButton::clicked, this, [this] { Report(calculator_.Reset()); });
  connect(exit, &QPushButton::clicked, this, [this] { Report(calculator_.Exit()); });

  // The focus starts on Calculate, and shows there.
  calculate->setFocus();
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // An Alt chord that no shortcut took and no control used.
  if (QAbstractButton* button = qt_workarounds::ButtonForAccessKeyByPlace(this, event)) {
    button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form1::Report(Failure failure) { ErrorReport::Show(this, failure); }

// Each control knows its own look; the window names it, places it and,
// where it has one, gives it its caption.
QPushButton* Form1::AddButton(const char* name, const QString& caption,
                              const QString& tip, QRect twips) {
  auto* button = new CommandButton(caption, tip, this);
  button->setObjectName(QString::fromLatin1(name));
  Place(button, FromTwips(twips));
  return button;
}

QLabel* Form1::AddCaptionLabel(const char* name, const QString& caption, QRect twips) {
  auto* label = new CaptionLabel(caption, this);
  label->setObjectName(QString::fromLatin1(name));
  // Only the place is used: the label is as large as its caption.
  Place(label, QRect(FromTwips(twips).topLeft(), label->size()));
  return label;
}

TotalLabel* Form1::AddTotalLabel(const char* name, const QString& caption, QRect twips) {
  auto* label = new TotalLabel(caption, this);
  label->setObjectName(QString::fromLatin1(name));
  Place(label, FromTwips(twips));
  return label;
}

EntryBox* Form1::AddEntryBox(const char* name, QLabel* caption, QRect twips) {
  auto* box = new EntryBox(caption->text(), locale_, this);
  box->setObjectName(QString::fromLatin1(name));
  Place(box, FromTwips(twips));
  caption->setBuddy(box);
  return box;
}

DecorativePicture* Form1::AddPicture(const char* name, QRect twips) {
  auto* picture = new DecorativePicture(this);
  picture->setObjectName(QString::fromLatin1(name));
  // It is a tab stop, so a screen reader landing there says what it is.
  picture->setAccessibleName(
      QCoreApplication::translate("Form", "Picture of a dancing couple"));
  // It takes its picture's size whatever the table says; only the place is
  // used. It is decoration, so it stays as drawn under a right-to-left
  // language; only its place mirrors.
  Place(picture, QRect(FromTwips(twips).topLeft(), picture->size()));
  return picture;
}

void Form1::Place(QWidget* control, QRect pixels) {
  // Qt mirrors layouts, not controls placed by hand: under a right-to-left
  // language each control takes its place mirrored across the client area,
  // so the window reads from the right. The tab order keeps its meaning,
  // which is reading order.
  if (isRightToLeft()) {
    pixels.moveLeft(FromTwips(kClientArea).width() - pixels.x() - pixels.width());
  }
  control->setGeometry(pixels);
}

std::string Form1::GetText(CostItem item) const {
  return ToUtf8(boxes_[IndexOf(item)]->text());
}

void Form1::SetText(CostItem item, std::string_view text) {
  boxes_[IndexOf(item)]->setText(FromUtf8(text));
}

void Form1::SetTotalCaption(std::string_view text) {
  // Kept as given, so that what comes back is what went in: the digits the
  // user reads are made here for showing only, never read back.
  total_caption_ = text;
  const QString total = InUserDigits(FromUtf8(text), locale_);
  total_->setText(total);
  // Calculate moves the focus to Reset, so a screen reader announces Reset;
  // with the total as its description it reads "Reset push button, Total
  // Cost 175.5" there, and the user hears the result without leaving the
  // keyboard flow. A cleared total clears the description: nothing stale
  // is read after Reset.
  reset_->setAccessibleDescription(
      total.isEmpty() ? QString()
                      : QCoreApplication::translate("Form", "Total Cost %1").arg(total));
}

std::string Form1::GetTotalCaption() const { return total_caption_; }

void Form1::ShowCounted(CostItem item, const std::optional<PartlyCounted>& counted) {
  boxes_[IndexOf(item)]->ShowCounted(counted);
}

std::optional<PartlyCounted> Form1::GetCounted(CostItem item) const {
  return boxes_[IndexOf(item)]->Counted();
}

void Form1::MoveFocus(FocusTarget target) {
  // Wherever a command puts the focus, it shows.
  ShowFocusCue(this);
  QWidget* widget = target == FocusTarget::cmdReset
                        ? static_cast<QWidget*>(reset_)
                        : boxes_[IndexOf(CostItem::Transportation)];
  widget->setFocus(Qt::OtherFocusReason);
}

void Form1::EndProgram() { close(); }

}  // namespace tovrin::ui
