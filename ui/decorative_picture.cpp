#include "ui/decorative_picture.h"

#include <QPainter>

namespace {
// 2325 x 2865 twips at 15 twips a pixel.
constexpr QSize kPictureSize(155, 191);
}  // namespace

DecorativePicture::DecorativePicture(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(kPictureSize);
}

QSize DecorativePicture::sizeHint() const { return kPictureSize; }

void DecorativePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
}
