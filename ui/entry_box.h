// The five entry boxes: plain single-line boxes, except that Alt with a
// letter never types it. Alt chords are commands; the calculator's access
// keys are taken as shortcuts before a key reaches the box, and any other
// Alt chord does nothing here, where a plain QLineEdit would insert the
// letter. Deliberate, not a workaround.
#pragma once

#include <QLineEdit>

class EntryBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit EntryBox(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
