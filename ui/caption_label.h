// Label1 to Label6: one line of plain red text on black in the caption face
// (CaptionFont), naming the control below it, drawn from its top left and
// sized to that text in whatever face shows it, from the start (QLabel's
// alignment, indent and word wrap are not used). A QLabel, so that buddies and screen
// readers take it as one; but it lays its text out once and keeps the result. A QLabel
// lays its text out to size itself and again at every paint, and the captions are most of
// the text the window lays out before its first frame. Deliberate, not a workaround.
#pragma once

#include <QLabel>
#include <QStaticText>

namespace tovrin::ui {

class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  CaptionLabel(const QString& caption, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The caption laid out in the label's font, made again only when the
  // text or the font has changed.
  const QStaticText& LaidOut() const;

  mutable QStaticText laid_out_;
  mutable bool stale_ = true;
};

}  // namespace tovrin::ui
