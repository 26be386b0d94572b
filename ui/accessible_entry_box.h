// What a screen reader is told about an entry box: the same as for any
// line edit (an editable text with its caret, selection and characters),
// answered from QLineEdit's public interface so that two faults of Qt 6.4's
// own line-edit interface never reach the user:
//  - Asked for the word or sentence at the end of the text (where the caret
//    sits after typing), or at a space that opens it, Qt loops for ever and
//    the window freezes; Orca asks exactly that on Ctrl+Right.
//  - Asked for the run of text attributes at an offset, Qt answers an empty
//    run, and Orca then reads every amount without its last character
//    ("100 20" for "100 200").
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class AccessibleEntryBox : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleEntryBox(QLineEdit* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text which) const override;
  void setText(QAccessible::Text which, const QString& text) override;
  QAccessible::State state() const override;

  // Text.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start, int end) override;
  QString attributes(int offset, int* start, int* end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override;

  // Editable text.
  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

 private:
  QLineEdit* box() const;
  // -2 is the caret, -1 the end of the text, as AT-SPI counts.
  int Resolve(int offset) const;
};
