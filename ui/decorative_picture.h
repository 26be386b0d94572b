// Picture1: a black, borderless panel showing the drawing of the dancing
// couple. It takes the keyboard focus in its turn but does nothing with it,
// save showing a focus frame so a keyboard user can see where the focus is;
// and it is always the size of its picture, whatever it is resized to.
#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace tovrin::ui {

// The drawing as Qt SVG paints it on black, antialiased, scaled to the area:
// its paint commands, recorded at build time, replayed through the painter.
void ReplayDancingCouple(QPainter* painter, const QRectF& area);

class DecorativePicture : public QWidget {
  Q_OBJECT

 public:
  explicit DecorativePicture(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace tovrin::ui
