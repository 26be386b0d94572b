#include "ui/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <exception>
#include <limits>
#include <new>
#include <vector>

#include "core/commands.h"
#include "core/overflow_error.h"
#include "ui/command_button.h"
#include "ui/decorative_picture.h"

namespace {

// The window is designed in twips; at 15 twips a pixel they become Qt's
// device-independent pixels, which Qt scales on high-DPI screens.
constexpr int kTwipsPerPixel = 15;

QRect FromTwips(QRect twips) {
  return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
          twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel};
}

QRect Twips(int left, int top, int width, int height) { return {left, top, width, height}; }

// "OkayD" where it is installed; otherwise Liberation Sans Narrow, whose
// widths come within a few pixels of the designed captions, so "Cost of
// Tickets" and "Total Cost" stay inside the window's right edge.
QFont CaptionFont() {
  QFont font;
  font.setFamilies({QStringLiteral("OkayD"), QStringLiteral("Liberation Sans Narrow")});
  font.setPointSize(12);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// The total's longest texts ("-1.234568E+07") are 13 characters; the usual
// desktop fonts are too wide for the 81-pixel label, a narrow face is not.
QFont TotalFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
  font.setPointSize(10);
  return font;
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tovrin Cost Calculator"));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  resize(FromTwips(Twips(0, 0, 10560, 9015)).size());

  // Controls in tab order; the labels are skipped by Tab because they never
  // take the focus.
  auto* calculate = AddButton("cmdCalculate", tr("&Calculate"), tr("Calculate"),
                              Twips(2400, 2400, 1215, 495));
  reset_ = AddButton("cmdReset", tr("&Reset"), tr("Reset"), Twips(6960, 2400, 1215, 495));
  auto* exit = AddButton("cmdExit", tr("E&xit"), tr("Exit"), Twips(4680, 3600, 1215, 495));

  QLabel* captions[] = {
      AddCaptionLabel("Label1", tr("Cost of Transportation"), Twips(120, 0, 1905, 240)),
      AddCaptionLabel("Label2", tr("Cost of Clothing"), Twips(4680, 0, 1365, 240)),
      AddCaptionLabel("Label3", tr("Cost of Tickets"), Twips(9120, 0, 1245, 240)),
      AddCaptionLabel("Label4", tr("Cost of Flowers"), Twips(240, 1200, 1305, 240)),
      AddCaptionLabel("Label5", tr("Cost of Dinner"), Twips(4680, 1200, 1215, 240)),
  };
  auto* total_caption = AddCaptionLabel("Label6", tr("Total Cost"), Twips(9360, 1200, 960, 240));
  total_ = AddTotalLabel("lblTotalCost", tr("Total Cost"), Twips(9240, 1560, 1215, 495));
  total_caption->setBuddy(total_);

  using tovrin::CostItem;
  using tovrin::IndexOf;
  boxes_[IndexOf(CostItem::Transportation)] =
      AddEntryBox("txtTransportation", captions[0], Twips(240, 360, 1215, 495));
  boxes_[IndexOf(CostItem::Clothing)] =
      AddEntryBox("txtClothing", captions[1], Twips(4680, 360, 1215, 495));
  boxes_[IndexOf(CostItem::Tickets)] =
      AddEntryBox("txtTickets", captions[2], Twips(9120, 360, 1215, 495));
  boxes_[IndexOf(CostItem::Flowers)] =
      AddEntryBox("txtFlowers", captions[3], Twips(240, 1560, 1215, 495));
  boxes_[IndexOf(CostItem::Dinner)] =
      AddEntryBox("txtDinner", captions[4], Twips(4680, 1560, 1215, 495));

  auto* picture = AddPicture("Picture1", Twips(4080, 5040, 2325, 2865));

  // The chain Tab follows, made explicit rather than left to creation order.
  std::vector<QWidget*> tab_chain = {calculate, reset_, exit};
  tab_chain.insert(tab_chain.end(), boxes_.begin(), boxes_.end());
  tab_chain.push_back(picture);
  for (std::size_t i = 1; i < tab_chain.size(); ++i) setTabOrder(tab_chain[i - 1], tab_chain[i]);

  connect(calculate, &QPushButton::clicked, this, [this] { Run(tovrin::Calculate); });
  connect(reset_, &QPushButton::clicked, this, [this] { Run(tovrin::Reset); });
  connect(exit, &QPushButton::clicked, this, [this] { Run(tovrin::Exit); });

  // The total label never takes the focus, so Ctrl+C after selecting part of
  // it with the mouse is caught here; an entry box with the focus still
  // handles its own Ctrl+C first.
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] {
    if (total_->hasSelectedText()) QApplication::clipboard()->setText(total_->selectedText());
  });

  calculate->setFocus();
}

QPushButton* Form1::AddButton(const char* name, const QString& caption, const QString& tip,
                              QRect twips) {
  auto* button = new CommandButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(FromTwips(twips));
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  return button;
}

QLabel* Form1::AddCaptionLabel(const char* name, const QString& caption, QRect twips) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(CaptionFont());
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(colours);
  label->setAutoFillBackground(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFocusPolicy(Qt::NoFocus);
  // Sized to its caption in whatever typeface stands in for "OkayD".
  label->move(FromTwips(twips).topLeft());
  label->adjustSize();
  return label;
}

QLabel* Form1::AddTotalLabel(const char* name, const QString& tip, QRect twips) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(FromTwips(twips));
  label->setTextFormat(Qt::PlainText);
  label->setFont(TotalFont());
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, QColor(192, 192, 192));
  label->setPalette(colours);
  label->setAutoFillBackground(true);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(2);
  label->setIndent(2);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Selectable with the mouse so a total can be copied, never focusable.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setFocusPolicy(Qt::NoFocus);
  label->setToolTip(tip);
  // Screen readers read the total itself as the name, identified by this.
  label->setAccessibleDescription(tip);
  return label;
}

QLineEdit* Form1::AddEntryBox(const char* name, QLabel* caption, QRect twips) {
  auto* box = new QLineEdit(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(FromTwips(twips));
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setToolTip(caption->text());
  box->setAccessibleName(caption->text());
  caption->setBuddy(box);
  // Enter in a box runs no command; like any single-line box, it beeps.
  connect(box, &QLineEdit::returnPressed, this, [] { QApplication::beep(); });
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

void Form1::Run(void (*command)(tovrin::CostForm&)) {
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
  box.setInformativeText(tr("Nothing has been changed. Correct the amount and try again."));
  box.exec();
}

void Form1::ReturnFocus(QWidget* focus) {
  // Without a window manager nobody makes this window active again once
  // the box has gone: the input focus would stay on the root window, with no
  // caret and nothing for a screen reader. So ask for it. Wayland hands the
  // focus back to the parent surface itself and refuses (with a warning)
  // any client's request to activate a window.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) activateWindow();
  if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

std::string Form1::GetText(tovrin::CostItem item) const {
  return boxes_[tovrin::IndexOf(item)]->text().toStdString();
}

void Form1::SetText(tovrin::CostItem item, std::string_view text) {
  boxes_[tovrin::IndexOf(item)]->setText(Utf8(text));
}

void Form1::SetTotalCaption(std::string_view text) { total_->setText(Utf8(text)); }

void Form1::MoveFocus(tovrin::FocusTarget target) {
  QWidget* widget = target == tovrin::FocusTarget::cmdReset
                        ? static_cast<QWidget*>(reset_)
                        : boxes_[tovrin::IndexOf(tovrin::CostItem::Transportation)];
  widget->setFocus(Qt::OtherFocusReason);
}

void Form1::EndProgram() { close(); }
