#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/decorative_picture.h"
#include "ui/entry_box.h"
#include "ui/form1.h"
#include "ui/qt_workarounds/accessible_line_edit.h"
#include "ui/qt_workarounds/window_role.h"

namespace {

// Qt asks for each class of an object's hierarchy in turn, most derived
// first; matching by type answers on the first ask and leaves everything
// else to Qt's own interfaces.
QAccessibleInterface* InterfaceFor(const QString& /*class_name*/, QObject* object) {
  if (auto* form = qobject_cast<Form1*>(object))
    return qt_workarounds::AccessibleTopLevelWindow(form);
  // A tab stop that shows a drawing: an image, named by its accessible name.
  if (auto* picture = qobject_cast<DecorativePicture*>(object))
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  if (auto* box = qobject_cast<EntryBox*>(object))
    return new qt_workarounds::AccessibleLineEdit(box);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(InterfaceFor); }
