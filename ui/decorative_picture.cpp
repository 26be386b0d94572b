#include "ui/decorative_picture.h"

#include <QPainter>
#include <QPicture>

#include "ui/contrast.h"

namespace tovrin::ui {
namespace {

// The focus frame's colour: the palette's highlight, unless a theme makes
// that too dark to show on the black ground (3:1 is the least a visible
// focus indicator needs); then white.
QColor FocusColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
  return ContrastRatio(highlight, Qt::black) >= 3.0 ? highlight : QColor(Qt::white);
}

// kPictureWidth, kPictureHeight, kPicturePixels: the drawing at its own
// size as Qt SVG draws it, drawn at build time by svg_pixels.
#include "ui/picture_pixels.inc"

// kPictureRecording: Qt SVG's paint commands for the same drawing at the
// same size, recorded at build time by svg_pixels into a QPicture.
#include "ui/picture_recording.inc"

// Where one pixel of the picture is one pixel of the device: no scaling, no
// rotation, and no shift by part of a pixel.
bool OneToOne(const QPainter& painter) {
  const QTransform& to_device = painter.deviceTransform();
  return to_device.type() <= QTransform::TxTranslate &&
         to_device.dx() == qRound(to_device.dx()) &&
         to_device.dy() == qRound(to_device.dy());
}

}  // namespace

// The recording rather than the SVG: replaying it paints what Qt SVG paints
// (the same paths, brushes and transforms through the same painter) without
// Qt SVG, which the program then need not load, nor parse the SVG.
void ReplayDancingCouple(QPainter* painter, const QRectF& area) {
  static const QPicture recording = [] {
    QPicture picture;
    picture.setData(reinterpret_cast<const char*>(kPictureRecording),
                    sizeof kPictureRecording);
    return picture;
  }();
  painter->save();
  painter->translate(area.topLeft());
  painter->scale(area.width() / kPictureWidth, area.height() / kPictureHeight);
  painter->drawPicture(0, 0, recording);
  painter->restore();
}

DecorativePicture::DecorativePicture(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The drawing's own size, in pixels, as its file declares it.
  setFixedSize(kPictureWidth, kPictureHeight);
}

QSize DecorativePicture::sizeHint() const { return {kPictureWidth, kPictureHeight}; }

void DecorativePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (OneToOne(painter)) {
    // The pixels drawn at build time, exactly what replaying the recording
    // here would give: replaying it costs more than copying these, which
    // takes next to none.
    static const QImage pixels(reinterpret_cast<const uchar*>(kPicturePixels),
                               kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    painter.drawImage(0, 0, pixels);
  } else {
    // Scaled (a high-DPI screen, a scaled desktop): drawn as vectors, so
    // that it stays crisp at any device pixel ratio.
    ReplayDancingCouple(&painter, QRectF(rect()));
  }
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

}  // namespace tovrin::ui
