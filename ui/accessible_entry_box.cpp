#include "ui/accessible_entry_box.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

AccessibleEntryBox::AccessibleEntryBox(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* AccessibleEntryBox::box() const { return static_cast<QLineEdit*>(widget()); }

int AccessibleEntryBox::Resolve(int offset) const {
  if (offset == -2) return box()->cursorPosition();
  if (offset == -1) return characterCount();
  return offset;
}

void* AccessibleEntryBox::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleEntryBox::text(QAccessible::Text which) const {
  if (which == QAccessible::Value) return box()->text();
  return QAccessibleWidget::text(which);
}

void AccessibleEntryBox::setText(QAccessible::Text which, const QString& text) {
  if (which == QAccessible::Value) {
    if (!box()->isReadOnly()) box()->setText(text);
    return;
  }
  QAccessibleWidget::setText(which, text);
}

QAccessible::State AccessibleEntryBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = box()->isReadOnly();
  state.editable = !state.readOnly;
  state.selectableText = true;
  return state;
}

void AccessibleEntryBox::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  if (index != 0 || !box()->hasSelectedText()) return;
  *start = box()->selectionStart();
  *end = box()->selectionEnd();
}

int AccessibleEntryBox::selectionCount() const {
  return box()->hasSelectedText() ? 1 : 0;
}

// A line edit holds one selection at most, so adding one replaces it.
void AccessibleEntryBox::addSelection(int start, int end) { setSelection(0, start, end); }

void AccessibleEntryBox::removeSelection(int index) {
  if (index == 0) box()->deselect();
}

void AccessibleEntryBox::setSelection(int index, int start, int end) {
  if (index == 0) box()->setSelection(start, end - start);
}

int AccessibleEntryBox::cursorPosition() const { return box()->cursorPosition(); }

void AccessibleEntryBox::setCursorPosition(int position) {
  box()->setCursorPosition(position);
}

QString AccessibleEntryBox::text(int start, int end) const {
  if (start > end) return {};
  return box()->text().mid(start, end - start);
}

int AccessibleEntryBox::characterCount() const {
  return static_cast<int>(box()->text().size());
}

QRect AccessibleEntryBox::characterRect(int offset) const {
  const QString all = box()->text();
  if (offset < 0 || offset >= all.size()) return {};
  // The caret's rectangle already allows for the box's margins and for how
  // far the text has scrolled; the character lies the width of the text
  // between the two away from it. QLineEdit reports that rectangle with
  // five spare pixels left of the caret, for repainting.
  const QFontMetrics metrics(box()->font());
  const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int caret_x = caret.x() + 5;
  // Widths come from the text up to each edge, so that the characters'
  // rectangles tile without gaps where advances are fractional.
  const int left = metrics.horizontalAdvance(all.left(offset));
  const int right = metrics.horizontalAdvance(all.left(offset + 1));
  const int x =
      caret_x + left - metrics.horizontalAdvance(all.left(box()->cursorPosition()));
  QRect rect(x, caret.y(), right - left, metrics.height());
  rect.moveTopLeft(box()->mapToGlobal(rect.topLeft()));
  return rect;
}

int AccessibleEntryBox::offsetAtPoint(const QPoint& point) const {
  return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleEntryBox::scrollToSubstring(int start, int end) {
  // Putting the caret at each end scrolls both into view, the start last.
  box()->setCursorPosition(end);
  box()->setCursorPosition(start);
}

// The box has one look throughout: a single run, without attributes, over
// the whole text.
QString AccessibleEntryBox::attributes(int offset, int* start, int* end) const {
  Q_UNUSED(offset);
  *start = 0;
  *end = characterCount();
  return {};
}

QString AccessibleEntryBox::textBeforeOffset(int offset,
                                             QAccessible::TextBoundaryType boundary,
                                             int* start, int* end) const {
  return QAccessibleTextInterface::textBeforeOffset(Resolve(offset), boundary, start,
                                                    end);
}

QString AccessibleEntryBox::textAfterOffset(int offset,
                                            QAccessible::TextBoundaryType boundary,
                                            int* start, int* end) const {
  return QAccessibleTextInterface::textAfterOffset(Resolve(offset), boundary, start, end);
}

QString AccessibleEntryBox::textAtOffset(int offset,
                                         QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  offset = Resolve(offset);
  QTextBoundaryFinder::BoundaryType type;
  if (boundary == QAccessible::WordBoundary) {
    type = QTextBoundaryFinder::Word;
  } else if (boundary == QAccessible::SentenceBoundary) {
    type = QTextBoundaryFinder::Sentence;
  } else {
    // Characters and lines Qt finds without looping.
    return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
  }

  const QString all = box()->text();
  *start = *end = -1;
  if (all.isEmpty() || offset < 0 || offset > all.size()) return {};
  // 1. The character asked about: the one at the offset, or at the very end
  //    of the text the last one, whose word the caret has just left.
  // 2. The item holding it runs from the last item boundary (a start or end
  //    of a word or sentence) at or before it to the next one; the spaces
  //    between two words are an item of their own, as elsewhere in Qt.
  const qsizetype target = offset == all.size() ? offset - 1 : offset;
  qsizetype from = 0;
  qsizetype to = all.size();
  QTextBoundaryFinder finder(type, all);
  const auto item_edge =
      QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
  for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
    if (!(finder.boundaryReasons() & item_edge)) continue;
    if (at > target) {
      to = at;
      break;
    }
    from = at;
  }
  *start = static_cast<int>(from);
  *end = static_cast<int>(to);
  return all.mid(from, to - from);
}

void AccessibleEntryBox::deleteText(int start, int end) {
  box()->setText(box()->text().remove(start, end - start));
}

void AccessibleEntryBox::insertText(int offset, const QString& text) {
  box()->setText(box()->text().insert(offset, text));
}

void AccessibleEntryBox::replaceText(int start, int end, const QString& text) {
  box()->setText(box()->text().replace(start, end - start, text));
}
