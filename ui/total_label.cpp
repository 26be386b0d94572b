#include "ui/total_label.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "ui/fonts.h"

namespace tovrin::ui {

TotalLabel::TotalLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setFocusPolicy(Qt::NoFocus);
  setFont(TotalFont());
  // The ground is fixed light grey, so the text colour is fixed with it:
  // a dark desktop theme's light text would vanish on it. Black on this grey
  // is about 11:1, in every colour group.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(192, 192, 192));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setIndent(2);
  AlignByDirection();
  setToolTip(caption);
  // Screen readers read the total itself as the name, identified by this.
  setAccessibleDescription(caption);
}

void TotalLabel::AlignByDirection() {
  // A label aligns plain text by the text's own direction, and a number has
  // none, so a right-to-left window needs the right edge named outright.
  setAlignment((isRightToLeft() ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft) |
               Qt::AlignTop);
}

void TotalLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange) AlignByDirection();
  QLabel::changeEvent(event);
}

void TotalLabel::Copy() const {
  const QString text = hasSelectedText() ? selectedText() : this->text();
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TotalLabel::SelectAll() { setSelection(0, static_cast<int>(text().size())); }

void TotalLabel::contextMenuEvent(QContextMenuEvent* event) {
  // QLabel's own menu needs a text control that a label without the focus
  // does not always have; this one is always there.
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("totalMenu"));
  // Its words under a fixed context, not the class's name, as the window's
  // other words are.
  QAction* copy = menu.addAction(QCoreApplication::translate("Total", "&Copy"), this,
                                 &TotalLabel::Copy);
  copy->setObjectName(QStringLiteral("copyAction"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(!text().isEmpty());
  QAction* select_all = menu.addAction(
      QCoreApplication::translate("Total", "Select &All"), this, &TotalLabel::SelectAll);
  select_all->setObjectName(QStringLiteral("selectAllAction"));
  select_all->setShortcut(QKeySequence::SelectAll);
  select_all->setEnabled(!text().isEmpty());
  menu.exec(event->globalPos());
  event->accept();
}

}  // namespace tovrin::ui
