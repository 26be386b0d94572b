#include "ui/form1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QShortcut>
#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "core/overflow_error.h"
#include "ui/caption_label.h"
#include "ui/command_button.h"
#include "ui/decorative_picture.h"
#include "ui/entry_box.h"
#include "ui/identity.h"
#include "ui/qt_workarounds/latin_access_keys.h"
#include "ui/qt_workarounds/reactivate_after_dialog.h"
#include "ui/total_label.h"
#include "ui/window_icon.h"

namespace {

// The window is designed in twips; at 15 twips a pixel they become Qt's
// device-independent pixels, which Qt scales on high-DPI screens.
constexpr int kTwipsPerPixel = 15;

QRect FromTwips(QRect twips) {
  return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
          twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel};
}

// The window's controls, one row each, in tab order; places in twips.
// clang-format off
struct ButtonRow {
  const char* name;
  const char* caption;
  const char* tip;
  QRect twips;
};
constexpr ButtonRow kButtons[] = {
    {"cmdCalculate", QT_TRANSLATE_NOOP("Form1", "&Calculate"), QT_TRANSLATE_NOOP("Form1", "Calculate"), {2400, 2400, 1215, 495}},
    {"cmdReset", QT_TRANSLATE_NOOP("Form1", "&Reset"), QT_TRANSLATE_NOOP("Form1", "Reset"), {6960, 2400, 1215, 495}},
    {"cmdExit", QT_TRANSLATE_NOOP("Form1", "E&xit"), QT_TRANSLATE_NOOP("Form1", "Exit"), {4680, 3600, 1215, 495}},
};

// A caption label and the control it names.
struct CaptionedRow {
  const char* label;
  const char* caption;
  QRect label_twips;
  const char* control;
  QRect control_twips;
};
// One row per cost item, in CostItem order: its caption label and its box.
constexpr CaptionedRow kItems[tovrin::kCostItemCount] = {
    {"Label1", QT_TRANSLATE_NOOP("Form1", "Cost of Transportation"), {120, 0, 1905, 240}, "txtTransportation", {240, 360, 1215, 495}},
    {"Label2", QT_TRANSLATE_NOOP("Form1", "Cost of Clothing"), {4680, 0, 1365, 240}, "txtClothing", {4680, 360, 1215, 495}},
    {"Label3", QT_TRANSLATE_NOOP("Form1", "Cost of Tickets"), {9120, 0, 1245, 240}, "txtTickets", {9120, 360, 1215, 495}},
    {"Label4", QT_TRANSLATE_NOOP("Form1", "Cost of Flowers"), {240, 1200, 1305, 240}, "txtFlowers", {240, 1560, 1215, 495}},
    {"Label5", QT_TRANSLATE_NOOP("Form1", "Cost of Dinner"), {4680, 1200, 1215, 240}, "txtDinner", {4680, 1560, 1215, 495}},
};

// The total: its caption label and the value label.
constexpr CaptionedRow kTotal = {"Label6", QT_TRANSLATE_NOOP("Form1", "Total Cost"), {9360, 1200, 960, 240}, "lblTotalCost", {9240, 1560, 1215, 495}};

struct PictureRow {
  const char* name;
  QRect twips;
};
constexpr PictureRow kPicture = {"Picture1", {4080, 5040, 2325, 2865}};

constexpr QRect kClientArea = {0, 0, 10560, 9015};
// clang-format on

// The narrow face compiled into the program, PT Sans Narrow: its captions
// come out a little narrower than designed, so "Cost of Tickets" and "Total
// Cost" stay inside the window's right edge and the longest total
// ("-1.234568E+07") inside its label, whatever fonts the machine has.
//
// Registered from the bytes compiled into the program, where they lie:
// registered by its resource path, Qt would copy the whole face (384 KB)
// into memory twice, once to register it and again to open it, and every
// page of both copies is a page fault at start-up. The resource is stored
// uncompressed (see ui/CMakeLists.txt), so FreeType reads only the tables
// and glyphs it needs, straight from the program's read-only data.
const QString& NarrowFamily() {
  static const QString family = [] {
    const QResource face(QStringLiteral(":/assets/fonts/PTN57F.ttf"));
    const QByteArray bytes =
        face.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()),
                                      static_cast<qsizetype>(face.size()))
            : face.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    return QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return family;
}

// Whether a family is installed: among the families the font database
// lists, which name a family "Family [Foundry]" where two foundries make one.
// Not QFontDatabase::hasFamily, which first has fontconfig resolve the name
// as an alias (a million instructions at start-up) and so can answer yes
// for a face that merely stands in for it.
bool Installed(const QString& family) {
  const QStringList installed = QFontDatabase::families();
  return std::any_of(installed.begin(), installed.end(), [&](const QString& listed) {
    return listed.compare(family, Qt::CaseInsensitive) == 0 ||
           listed.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive);
  });
}

// "OkayD" where it is installed; otherwise the narrow face. Asked once, by
// name: a family that is not installed, named first in a font's families,
// sends Qt through fontconfig's fallbacks for every font made from it, a
// twentieth of the whole start.
QFont CaptionFont() {
  static const QStringList families = [] {
    const QString designed = QStringLiteral("OkayD");
    if (Installed(designed)) return QStringList{designed, NarrowFamily()};
    return QStringList{NarrowFamily()};
  }();
  QFont font;
  font.setFamilies(families);
  // Regular weight, upright, neither underlined nor struck out: a QFont's
  // defaults.
  font.setPointSize(12);
  return font;
}

// The total's longest texts are 13 characters; the usual desktop fonts are
// too wide for the 81-pixel label, the narrow face is not.
QFont TotalFont() {
  QFont font;
  font.setFamilies({NarrowFamily()});
  font.setPointSize(10);
  return font;
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

const Form1::Commands Form1::kCalculatorCommands = {tovrin::Calculate, tovrin::Reset,
                                                    tovrin::Exit};

Form1::Form1(QWidget* parent) : Form1(kCalculatorCommands, parent) {}

Form1::Form1(const Commands& commands, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  // The name in the user's language; the literal is here for the
  // translation tools, and must stay the project's name.
  static_assert(std::string_view(TOVRIN_APP_NAME) == "Tovrin Cost Calculator");
  setWindowTitle(tr("Tovrin Cost Calculator"));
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
    buttons[i] = AddButton(row.name, tr(row.caption), tr(row.tip), row.twips);
    tab_chain.push_back(buttons[i]);
  }
  auto [calculate, reset, exit] = buttons;
  reset_ = reset;

  std::array<QLabel*, tovrin::kCostItemCount> captions{};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i] =
        AddCaptionLabel(kItems[i].label, tr(kItems[i].caption), kItems[i].label_twips);
  }
  auto* total_caption =
      AddCaptionLabel(kTotal.label, tr(kTotal.caption), kTotal.label_twips);
  total_ = AddTotalLabel(kTotal.control, tr(kTotal.caption), kTotal.control_twips);
  total_caption->setBuddy(total_);

  for (const tovrin::CostItem item : tovrin::kCostItems) {
    const std::size_t i = tovrin::IndexOf(item);
    boxes_[i] = AddEntryBox(kItems[i].control, captions[i], kItems[i].control_twips);
    tab_chain.push_back(boxes_[i]);
  }

  tab_chain.push_back(AddPicture(kPicture.name, kPicture.twips));

  // The chain Tab follows, made explicit rather than left to creation order.
  for (std::size_t i = 1; i < tab_chain.size(); ++i)
    setTabOrder(tab_chain[i - 1], tab_chain[i]);

  // A new total, or anything typed, and a Reset can no longer be taken back.
  connect(calculate, &QPushButton::clicked, this, [this, c = commands.calculate] {
    cleared_.reset();
    Run(c);
  });
  connect(reset, &QPushButton::clicked, this, [this, c = commands.reset] {
    if (auto evening = tovrin::RememberEvening(*this)) cleared_ = std::move(evening);
    Run(c);
  });
  connect(exit, &QPushButton::clicked, this, [this, c = commands.exit] { Run(c); });

  RouteCopyToTheTotal();
  OfferToTakeBackReset();

  // The focus starts on Calculate (and shows there: see changeEvent).
  calculate->setFocus();
}

void Form1::changeEvent(QEvent* event) {
  // Deliberate, not a workaround: Qt draws focus cues only once the keyboard
  // has moved the focus, and forgets that when the window is shown or
  // clicked. Here the cue shows whenever the window is active, from the
  // first frame on, so a keyboard user always sees where Space or Enter will
  // land.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = focusWidget()) focus->update();
  }
  QWidget::changeEvent(event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // An Alt chord that no shortcut took and no control used.
  if (QAbstractButton* button = qt_workarounds::ButtonForLatinAccessKey(this, event)) {
    button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

QPushButton* Form1::AddButton(const char* name, const QString& caption,
                              const QString& tip, QRect twips) {
  auto* button = new CommandButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(FromTwips(twips));
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  return button;
}

QLabel* Form1::AddCaptionLabel(const char* name, const QString& caption, QRect twips) {
  auto* label = new CaptionLabel(caption, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(CaptionFont());
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(colours);
  label->setAutoFillBackground(true);
  // Sized to its caption in whatever typeface stands in for "OkayD".
  label->move(FromTwips(twips).topLeft());
  label->adjustSize();
  return label;
}

TotalLabel* Form1::AddTotalLabel(const char* name, const QString& tip, QRect twips) {
  auto* label = new TotalLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(FromTwips(twips));
  label->setFont(TotalFont());
  // The ground is fixed light grey, so the text colour is fixed with it:
  // a dark desktop theme's light text would vanish on it. Black on this grey
  // is about 11:1, in every colour group.
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, QColor(192, 192, 192));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Text, Qt::black);
  label->setPalette(colours);
  label->setAutoFillBackground(true);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(2);
  label->setIndent(2);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setToolTip(tip);
  // Screen readers read the total itself as the name, identified by this.
  label->setAccessibleDescription(tip);
  return label;
}

EntryBox* Form1::AddEntryBox(const char* name, QLabel* caption, QRect twips) {
  auto* box = new EntryBox(caption->text(), this);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(FromTwips(twips));
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  caption->setBuddy(box);
  // Enter in a box runs no command; like any single-line box, it beeps.
  connect(box, &QLineEdit::returnPressed, this, [] { QApplication::beep(); });
  // Typing means a Reset can no longer be taken back.
  connect(box, &QLineEdit::textEdited, this, [this] { cleared_.reset(); });
  return box;
}

DecorativePicture* Form1::AddPicture(const char* name, QRect twips) {
  auto* picture = new DecorativePicture(this);
  picture->setObjectName(QString::fromLatin1(name));
  // It is a tab stop, so a screen reader landing there says what it is.
  picture->setAccessibleName(tr("Picture of a dancing couple"));
  // It takes its picture's size whatever the table says; only the place is
  // used.
  picture->move(FromTwips(twips).topLeft());
  return picture;
}

void Form1::RouteCopyToTheTotal() {
  // Ctrl+C copies what is selected where the focus is. Where nothing is
  // selected there (a button, the picture, a box with nothing selected), it
  // copies the total's selection, if the total shows one; otherwise it
  // changes nothing. The total never takes the focus, so its Ctrl+C arrives
  // elsewhere: on a button or the picture it reaches this window's
  // shortcut, and a box, which claims Ctrl+C for itself, is asked first in
  // eventFilter.
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] {
    if (total_->hasSelectedText()) total_->Copy();
  });
  for (QLineEdit* box : boxes_) box->installEventFilter(this);
}

void Form1::OfferToTakeBackReset() {
  // Ctrl+Z (or the keyboard's Undo key) anywhere in the window, right after
  // Reset, brings back what it cleared. On a button or the picture it
  // reaches these shortcuts; a box, which claims Ctrl+Z for its own undo, is
  // asked first in eventFilter while there is a Reset to take back.
  for (const QKeySequence& keys :
       {QKeySequence(QKeySequence::Undo), QKeySequence(Qt::Key_Undo)}) {
    auto* undo = new QShortcut(keys, this);
    connect(undo, &QShortcut::activated, this, &Form1::TakeBackReset);
  }
}

void Form1::TakeBackReset() {
  if (!cleared_) return;
  const tovrin::Evening evening = *std::exchange(cleared_, std::nullopt);
  tovrin::BringBack(*this, evening);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // A box claims Ctrl+C and Ctrl+Z in the shortcut-override stage, so they
  // are claimed here first, and the key press then handled.
  const bool key =
      event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
  if (key && cleared_) {
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->matches(QKeySequence::Undo) || press->key() == Qt::Key_Undo) {
      if (event->type() == QEvent::KeyPress) TakeBackReset();
      event->accept();
      return true;
    }
  }
  if (key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && !box->hasSelectedText() && total_->hasSelectedText()) {
      if (event->type() == QEvent::KeyPress) total_->Copy();
      event->accept();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::Run(Command command) {
  const QPointer<QWidget> focus = QApplication::focusWidget();
  // The box is shown after the handler has finished, so that the memory an
  // out-of-memory error was after is given back before anything is drawn.
  ErrorReport report;
  try {
    command(*this);
    return;
  } catch (const tovrin::OverflowError&) {
    report = {"overflowMessage", tr("Overflow"),
              tr("Overflow: an amount or the total is too large to calculate.")};
  } catch (const std::bad_alloc&) {
    report = {"outOfMemoryMessage", tr("Out of memory"),
              tr("There is not enough memory to finish the calculation.")};
  } catch (const std::exception& error) {
    report = {"errorMessage", tr("Error"),
              tr("The calculation could not be finished: %1")
                  .arg(QString::fromLocal8Bit(error.what()))};
  }
  Report(report);
  ReturnFocus(focus);
}

void Form1::Report(const ErrorReport& report) {
  QMessageBox box(QMessageBox::Warning, report.title, report.text, QMessageBox::Ok, this);
  box.setObjectName(QString::fromLatin1(report.name));
  box.setInformativeText(
      tr("Nothing has been changed. Correct the amount and try again."));
  box.exec();
}

void Form1::ReturnFocus(QWidget* focus) {
  qt_workarounds::ReactivateAfterDialog(this);
  if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

std::string Form1::GetText(tovrin::CostItem item) const {
  return boxes_[tovrin::IndexOf(item)]->text().toStdString();
}

void Form1::SetText(tovrin::CostItem item, std::string_view text) {
  boxes_[tovrin::IndexOf(item)]->setText(Utf8(text));
}

void Form1::SetTotalCaption(std::string_view text) {
  const QString total = Utf8(text);
  total_->setText(total);
  // Calculate moves the focus to Reset, so a screen reader announces Reset;
  // with the total as its description it reads "Reset push button, Total
  // Cost 175.5" there, and the user hears the result without leaving the
  // keyboard flow. A cleared total clears the description: nothing stale
  // is read after Reset.
  reset_->setAccessibleDescription(total.isEmpty() ? QString()
                                                   : tr("Total Cost %1").arg(total));
}

std::string Form1::GetTotalCaption() const { return total_->text().toStdString(); }

void Form1::ShowCounted(tovrin::CostItem item,
                        const std::optional<tovrin::PartlyCounted>& counted) {
  const std::size_t i = tovrin::IndexOf(item);
  EntryBox* box = boxes_[i];
  counted_[i] = counted;
  if (!counted) {
    box->ClearMark();
    return;
  }
  // The core counts bytes of UTF-8; the box, UTF-16 code units.
  const QByteArray text = box->text().toUtf8();
  const auto used = std::min(static_cast<qsizetype>(counted->used), text.size());
  const auto from = static_cast<int>(QString::fromUtf8(text.constData(), used).size());
  box->MarkUncounted(from, tr("Counted as %1").arg(Utf8(counted->counted_as)));
}

std::optional<tovrin::PartlyCounted> Form1::GetCounted(tovrin::CostItem item) const {
  // The box drops its mark when its text changes; what it counted goes with it.
  const std::size_t i = tovrin::IndexOf(item);
  if (!boxes_[i]->IsMarked()) return std::nullopt;
  return counted_[i];
}

void Form1::MoveFocus(tovrin::FocusTarget target) {
  // Wherever a command puts the focus, it shows: Qt would hide the cue after
  // a mouse click.
  setAttribute(Qt::WA_KeyboardFocusChange);
  QWidget* widget = target == tovrin::FocusTarget::cmdReset
                        ? static_cast<QWidget*>(reset_)
                        : boxes_[tovrin::IndexOf(tovrin::CostItem::Transportation)];
  widget->setFocus(Qt::OtherFocusReason);
}

std::string Form1::DecimalSeparator() const {
  // The desktop's regional settings, which Qt knows on every platform (on
  // Unix from LC_ALL, LC_NUMERIC or LANG, as the C library would).
  return QLocale().decimalPoint().toStdString();
}

void Form1::EndProgram() { close(); }
