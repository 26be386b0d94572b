// Installs the two accessibility mends (accessible_line_edit.h,
// window_role.h) as a factory of accessible interfaces: Qt asks installed
// factories for each class of an object's hierarchy in turn, most derived
// first, the latest installed first. A factory installed after the
// QApplication's own widget factory is asked before it.
#include <QAccessible>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "ui/qt_workarounds/accessible_line_edit.h"
#include "ui/qt_workarounds/window_role.h"
#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui::qt_workarounds {
namespace {

QAccessibleInterface* MendedInterfaceFor(const QString& class_name, QObject* object) {
  // Asked by Qt's own class names, so that any subclass without an
  // interface of its own gets the mend, and a subclass with one (a dialog,
  // a menu: Qt answers for those earlier in the hierarchy) keeps it.
  if (class_name == QLatin1String("QLineEdit"))
    return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
  if (class_name == QLatin1String("QWidget")) {
    auto* widget = static_cast<QWidget*>(object);
    if (widget->windowType() == Qt::Window) return AccessibleTopLevelWindow(widget);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibilityFixes() { QAccessible::installFactory(MendedInterfaceFor); }

}  // namespace tovrin::ui::qt_workarounds
