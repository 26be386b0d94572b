// lblTotalCost: a light grey, sunken label showing the total in black, in
// the total's face (TotalFont), kept to the right edge in a right-to-left
// window. `caption` names it: its tool tip, and what a screen reader reads
// with the total (the total itself is its name). It never takes the
// keyboard focus, yet its text can be copied: selected with the mouse, or
// all of it with Select All from its context menu, then copied with the
// menu's Copy or with Ctrl+C (which Form1 routes here while the focus is
// where nothing is selected).
#pragma once

#include <QLabel>

namespace tovrin::ui {

class TotalLabel : public QLabel {
  Q_OBJECT

 public:
  TotalLabel(const QString& caption, QWidget* parent);

  // Copies the selected part of the total, or the whole total when nothing
  // of it is selected.
  void Copy() const;
  void SelectAll();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AlignByDirection();
};

}  // namespace tovrin::ui
