#include "ui/decorative_picture.h"

#include <QPainter>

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
}
