/*
 * Provides pixel-level checks: WCAG contrast from relative luminance, and a fixed dark palette
 * that PaletteForScope swaps into the application and restores. It also draws onto white images at
 * a device pixel ratio, and counts or compares pixels of such images and grabs.
 */
#include "driver_pixels.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace {

// WCAG's relative luminance.
double Luminance(QColor c) {
  const auto linear = [](double v) {
    // Each sRGB channel is linearised: values up to 0.04045 are divided by 12.92, and larger ones
    // follow the 2.4 power curve.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
         0.0722 * linear(c.blueF());
}

}  // namespace

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Lighter over darker, each plus 0.05. White on black gives 1.05 / 0.05 = 21, and two equal
  // colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette() {
  QPalette dark;
  // Only the Active and Inactive groups are set; Disabled keeps what a default-constructed
  // QPalette holds.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(group, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
  }
  return dark;
}

// The current palette is saved before any change, and the destructor restores it even when dark is
// false.
PaletteForScope::PaletteForScope(bool dark) : before_(QApplication::palette()) {
  if (dark) QApplication::setPalette(DarkPalette());
}

PaletteForScope::~PaletteForScope() { QApplication::setPalette(before_); }

QImage DrawnOnWhite(QSize size, qreal ratio,
                    const std::function<void(QPainter*)>& paint) {
  // The image is sized in device pixels and painted in logical ones: 100x50 at ratio 2 gives a
  // 200x100 image that a painter treats as 100x50.
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(&painter);
  return image;
}

int CountPixels(const QImage& image, const QRect& area,
                const std::function<bool(QRgb)>& wanted) {
  int count = 0;
  // QRect's right() and bottom() are the last column and row inside, hence <=. Each true from
  // wanted adds 1.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += wanted(image.pixel(x, y));
  return count;
}

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& wanted) {
  return CountPixels(image, image.rect(), wanted);
}

QList<QPoint> DifferingPixels(const QImage& a, const QImage& b) {
  QList<QPoint> points;
  // Only a's size is walked, and b is read at the same points.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) points << QPoint(x, y);
  return points;
}
