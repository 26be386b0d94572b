// What a person sees, in pixels and colours: contrast, a dark desktop
// theme, and counting and comparing the pixels of grabs and drawings.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

// WCAG's contrast ratio between two colours.
double Contrast(QColor a, QColor b);

// A dark desktop theme's palette, as Adwaita dark gives it.
QPalette DarkPalette();

// The application's palette for the rest of a scope: a dark desktop theme's
// where `dark`, else the default; put back however the scope ends.
class PaletteForScope {
 public:
  explicit PaletteForScope(bool dark);
  ~PaletteForScope();
  PaletteForScope(const PaletteForScope&) = delete;
  PaletteForScope& operator=(const PaletteForScope&) = delete;

 private:
  QPalette before_;
};

// The pixels of an image, within `area` or all of them, for which `wanted`
// holds. `wanted` takes the pixel as QRgb, or as QColor (which drops alpha).
int CountPixels(const QImage& image, const QRect& area,
                const std::function<bool(QRgb)>& wanted);
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& wanted);

// What `paint` draws onto a white image of `size` at the device pixel ratio
// `ratio`, as a window's backing store is on a scaled screen.
QImage DrawnOnWhite(QSize size, qreal ratio, const std::function<void(QPainter*)>& paint);

// The pixels that differ between two images of the same size, such as two
// grabs of one control.
QList<QPoint> DifferingPixels(const QImage& a, const QImage& b);
