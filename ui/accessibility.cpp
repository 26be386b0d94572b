#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/decorative_picture.h"
#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui {
namespace {

// Qt asks for each class of an object's hierarchy in turn, most derived
// first; matching by type answers on the first ask and leaves everything
// else to Qt's own interfaces.
QAccessibleInterface* InterfaceFor(const QString& /*class_name*/, QObject* object) {
  // A tab stop that shows a drawing: an image, named by its accessible name.
  // Deliberate: Qt would report a plain widget.
  if (auto* picture = qobject_cast<DecorativePicture*>(object))
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  // Qt's faults in what it reports.
  qt_workarounds::InstallAccessibilityFixes();
  QAccessible::installFactory(InterfaceFor);
}

}  // namespace tovrin::ui
