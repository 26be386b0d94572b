// The five entry boxes: plain single-line boxes, as long as the user likes,
// their text at the top left, with these additions.
//  - Enter runs no command in a box; like any single-line box, it beeps.
//  - Alt with a letter never types it. Alt chords are commands; the
//    calculator's access keys are taken as shortcuts before a key reaches
//    the box, and any other Alt chord does nothing here, where a plain
//    QLineEdit would insert the letter. Deliberate, not a workaround.
//  - After Calculate, a box whose text was read only in part shows which
//    characters did not count: underlined in a warning colour that reads on
//    the box's ground, and its tool tip and accessible description say what
//    did count. The box is the one record of that: the mark and what it
//    says go together as soon as the text changes.
//  - In a right-to-left window a box reads from the right, yet an amount
//    stays the left-to-right number it was typed as (see ReadFromTheRight);
//    the box takes the window's direction when it is made.
#pragma once

#include <QLineEdit>
#include <QLocale>
#include <optional>

#include "core/cost_form.h"

namespace tovrin::ui {

class EntryBox : public QLineEdit {
  Q_OBJECT

 public:
  // `caption` names the box: its tool tip and accessible name; `locale`
  // writes the numbers it shows. Made in its window, so that it knows the
  // window's direction.
  EntryBox(const QString& caption, const QLocale& locale, QWidget* parent);

  // Shows what Calculate made of the text: with a value, underlines what
  // did not count and says what did ("Counted as 20"); without one, shows
  // that all of it counted (no mark).
  void ShowCounted(const std::optional<PartlyCounted>& counted);
  // What the box shows it counted; nothing once its text has changed.
  const std::optional<PartlyCounted>& Counted() const { return counted_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // For a right-to-left window: the box keeps to the right edge, and its
  // direction follows its text, as a browser's dir="auto" does. The first
  // letter with a direction decides; text without one (digits, a sign, a
  // period) is left to right, so "-5" shows as typed rather than as "5-",
  // which is where the bidirectional algorithm puts a sign in a
  // right-to-left line. An empty box is right to left, like its window.
  void ReadFromTheRight();
  void ClearMark();
  void FollowTextDirection();
  // The horizontal spans, in the box's own coordinates, that the characters
  // from `from` to the end of the text cover on the screen: one span for
  // text in one direction, more where directions mix.
  QList<QPair<int, int>> SpansFrom(int from) const;

  QString caption_;
  QLocale locale_;
  std::optional<PartlyCounted> counted_;
  int uncounted_from_ = -1;
};

}  // namespace tovrin::ui
