#include "ui/entry_box.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <limits>

#include "ui/contrast.h"
#include "ui/number_settings.h"
#include "ui/utf8.h"

namespace tovrin::ui {
namespace {

// A warning red on light grounds, a warning amber on dark ones: whichever
// stands out more, and at least 3:1 on any ground a theme gives a box.
QColor MarkColour(const QColor& ground) {
  const QColor red(0xC0, 0x1C, 0x28);
  const QColor amber(0xFF, 0xA3, 0x48);
  return ContrastRatio(red, ground) >= ContrastRatio(amber, ground) ? red : amber;
}

}  // namespace

EntryBox::EntryBox(const QString& caption, const QLocale& locale, QWidget* parent)
    : QLineEdit(parent), caption_(caption), locale_(locale) {
  setToolTip(caption);
  setAccessibleName(caption);
  setMaxLength(std::numeric_limits<int>::max());
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (isRightToLeft()) ReadFromTheRight();
  // A mark describes the text it was made for.
  connect(this, &QLineEdit::textChanged, this, &EntryBox::ClearMark);
  // Enter in a box runs no command; like any single-line box, it beeps.
  connect(this, &QLineEdit::returnPressed, this, [] { QApplication::beep(); });
}

void EntryBox::ShowCounted(const std::optional<PartlyCounted>& counted) {
  if (!counted) {
    ClearMark();
    return;
  }
  counted_ = counted;
  uncounted_from_ = static_cast<int>(IndexAtUtf8Offset(text(), counted->used));
  // Under a fixed context, not the class's name: the page reads it by it too.
  const QString note = QCoreApplication::translate("Amount", "Counted as %1")
                           .arg(InUserDigits(FromUtf8(counted->counted_as), locale_));
  setToolTip(caption_ + QLatin1Char('\n') + note);
  setAccessibleDescription(note);
  update();
}

void EntryBox::ClearMark() {
  if (!counted_) return;
  counted_.reset();
  uncounted_from_ = -1;
  setToolTip(caption_);
  setAccessibleDescription(QString());
  update();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  // Only a chord that would type something is stopped: Alt with a letter,
  // digit or sign. Alt with an editing key (Backspace, Delete, an arrow)
  // carries a control character or nothing, and keeps its meaning. Ctrl+Alt
  // is AltGr on some keyboards and types characters; leave it be.
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const QString text = event->text();
  const bool types = !text.isEmpty() && text.front().isPrint();
  if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && types) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EntryBox::ReadFromTheRight() {
  setAlignment(Qt::AlignRight | Qt::AlignAbsolute |
               (alignment() & Qt::AlignVertical_Mask));
  connect(this, &QLineEdit::textChanged, this, &EntryBox::FollowTextDirection);
  FollowTextDirection();
}

void EntryBox::FollowTextDirection() {
  setLayoutDirection(text().isEmpty() || text().isRightToLeft() ? Qt::RightToLeft
                                                                : Qt::LeftToRight);
}

QList<QPair<int, int>> EntryBox::SpansFrom(int from) const {
  const QString all = text();
  // The caret's rectangle allows for the margins and for how far the text
  // has scrolled; Qt pads it on both sides of the caret line, which runs
  // down its middle.
  const int caret_x = qRound(QRectF(cursorRect()).center().x());
  const bool one_direction =
      !isRightToLeft() &&
      std::none_of(all.begin(), all.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
      });
  if (one_direction) {
    // Left to right throughout (the common case, and the one a huge paste
    // takes): each position lies the width of the text between it and the
    // caret away.
    const QFontMetrics metrics(font());
    const auto x = [&](int position) {
      return caret_x + metrics.horizontalAdvance(all.left(position)) -
             metrics.horizontalAdvance(all.left(cursorPosition()));
    };
    return {{x(from), x(static_cast<int>(all.size()))}};
  }
  // Directions mix: lay the line out as the box does, and take each
  // character's two edges, which may lie anywhere along it.
  QTextLayout layout(all, font());
  QTextOption option;
  option.setTextDirection(layoutDirection());
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  const qreal shift = caret_x - line.cursorToX(cursorPosition());
  QList<QPair<int, int>> spans;
  for (int i = from; i < all.size(); ++i) {
    const qreal a = line.cursorToX(i, QTextLine::Leading);
    const qreal b = line.cursorToX(i, QTextLine::Trailing);
    spans.append({qRound(std::min(a, b) + shift), qRound(std::max(a, b) + shift)});
  }
  return spans;
}

void EntryBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!counted_ || uncounted_from_ >= text().size()) return;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect inside =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QFontMetrics metrics(font());
  const QRect caret = cursorRect();
  // Two pixels under the baseline, clear of the descenders' worst.
  const int y = caret.top() + metrics.ascent() + 2;
  QPainter painter(this);
  painter.setClipRect(inside);
  const QColor colour = MarkColour(palette().color(QPalette::Base));
  for (const auto& [left, right] : SpansFrom(uncounted_from_)) {
    if (right > left)
      painter.fillRect(QRect(QPoint(left, y), QPoint(right - 1, y + 1)), colour);
  }
}

}  // namespace tovrin::ui
