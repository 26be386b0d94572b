// The five entry boxes: plain single-line boxes, with two additions.
//  - Alt with a letter never types it. Alt chords are commands; the
//    calculator's access keys are taken as shortcuts before a key reaches
//    the box, and any other Alt chord does nothing here, where a plain
//    QLineEdit would insert the letter. Deliberate, not a workaround.
//  - After Calculate, a box whose text was read only in part shows which
//    characters did not count: underlined in a warning colour that reads on
//    the box's ground, and its tool tip and accessible description say what
//    did count. The mark goes as soon as the text changes.
#pragma once

#include <QLineEdit>

class EntryBox : public QLineEdit {
  Q_OBJECT

 public:
  // `caption` names the box: its tool tip and accessible name.
  EntryBox(const QString& caption, QWidget* parent);

  // Marks the text from index `from` on as not counted; `note` says what
  // counted ("Counted as 20").
  void MarkUncounted(int from, const QString& note);
  void ClearMark();
  bool IsMarked() const { return uncounted_from_ >= 0; }
  // Where the characters that did not count begin; -1 without a mark.
  int UncountedFrom() const { return uncounted_from_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the caret would stand before the character at `position`, in the
  // box's own coordinates.
  int TextX(int position) const;

  QString caption_;
  int uncounted_from_ = -1;
};
