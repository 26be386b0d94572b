// How the dancing couple is drawn: on black, antialiased, scaled to the
// area. svg_pixels draws it this way at build time, both as the pixels the
// window shows at one device pixel per pixel and as the paint commands it
// replays at any other scale; sharing this keeps the two identical, and the
// tests hold both to it.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

namespace tovrin::ui {

inline void DrawDancingCouple(QPainter* painter, QSvgRenderer* drawing,
                              const QRectF& area) {
  painter->fillRect(area, Qt::black);
  painter->setRenderHint(QPainter::Antialiasing);
  drawing->render(painter, area);
}

}  // namespace tovrin::ui
