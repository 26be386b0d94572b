#include "ui/caption_label.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "ui/fonts.h"

namespace tovrin::ui {

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
  laid_out_.setTextFormat(Qt::PlainText);
  laid_out_.setPerformanceHint(QStaticText::AggressiveCaching);
  setFont(CaptionFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::red);
  setPalette(colours);
  setAutoFillBackground(true);
  // Sized to its caption in whatever typeface stands in for "OkayD".
  adjustSize();
}

const QStaticText& CaptionLabel::LaidOut() const {
  // QLabel::setText is not virtual, so a new text shows only here.
  if (stale_ || laid_out_.text() != text()) {
    laid_out_.setText(text());
    laid_out_.prepare(QTransform(), font());
    stale_ = false;
  }
  return laid_out_;
}

QSize CaptionLabel::sizeHint() const {
  const QSizeF text = LaidOut().size();
  const QMargins margins = contentsMargins();
  return {static_cast<int>(std::ceil(text.width())) + margins.left() + margins.right(),
          static_cast<int>(std::ceil(text.height())) + margins.top() + margins.bottom()};
}

QSize CaptionLabel::minimumSizeHint() const { return sizeHint(); }

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawStaticText(contentsRect().topLeft(), LaidOut());
}

void CaptionLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) stale_ = true;
  QLabel::changeEvent(event);
}

}  // namespace tovrin::ui
