#include "ui/decorative_picture.h"

#include <QPainter>

#include "ui/contrast.h"

namespace {

// The focus frame's colour: the palette's highlight, unless a theme makes
// that too dark to show on the black ground (3:1 is the least a visible
// focus indicator needs); then white.
QColor FocusColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
  return ContrastRatio(highlight, Qt::black) >= 3.0 ? highlight : QColor(Qt::white);
}

}  // namespace

DecorativePicture::DecorativePicture(QWidget* parent)
    : QWidget(parent), drawing_(QStringLiteral(":/assets/dancing_couple.svg")) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The drawing's own size, in pixels, as its file declares it.
  setFixedSize(drawing_.defaultSize());
}

QSize DecorativePicture::sizeHint() const { return drawing_.defaultSize(); }

void DecorativePicture::paintEvent(QPaintEvent*) {
  // Painted as vectors straight onto the widget, so the drawing stays crisp
  // at any device pixel ratio.
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing_.render(&painter, QRectF(rect()));
  if (hasFocus()) {
    // Inside the picture's own area, so that nothing spills onto the
    // window around it.
    QPen pen(FocusColour(palette()), 2.0, Qt::DashLine);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void DecorativePicture::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void DecorativePicture::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}
