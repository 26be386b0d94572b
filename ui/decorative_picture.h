// Picture1: a black, borderless panel that takes the keyboard focus in its
// turn but does nothing with it, and shows the drawing of the dancing couple
// when one is supplied.
#pragma once

#include <QWidget>

class DecorativePicture : public QWidget {
  Q_OBJECT

 public:
  explicit DecorativePicture(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
