// lblTotalCost: a grey, sunken label showing the total. It never takes the
// keyboard focus, yet its text can be copied: selected with the mouse, or
// all of it with Select All from its context menu, then copied with the
// menu's Copy or with Ctrl+C (which Form1 routes here while the total holds
// the user's most recent selection).
#pragma once

#include <QLabel>

class TotalLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TotalLabel(QWidget* parent);

  // Whether the last selection the user made in the window is in the total
  // (and is still there: a new total clears it).
  bool HoldsLatestSelection() const;
  // A selection made elsewhere since; the total's no longer counts.
  void SelectionMadeElsewhere();
  // Copies the selected part of the total, or the whole total when nothing
  // of it is selected.
  void Copy() const;
  void SelectAll();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool latest_selection_ = false;
};
