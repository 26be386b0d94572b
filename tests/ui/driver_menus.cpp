/*
 * Right-clicks the total label, then a 10 ms poll waits for the popup, records the texts of its
 * enabled actions, and picks the action with the given object name by pressing Return, closing the
 * menu if none matches; the recorded texts are returned.
 */
#include "driver_menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "form1_driver.h"

QStringList PickFromTotalMenu(QWidget* form, const QString& action_name) {
  QStringList enabled;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    poll.stop();
    for (QAction* action : menu->actions())
      if (action->isEnabled()) enabled << action->text();
    auto* action = menu->findChild<QAction*>(action_name);
    if (action == nullptr) {
      menu->close();
      return;
    }
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  poll.start(10);
  auto* total = Control(form, "lblTotalCost");
  const QPoint at = total->mapTo(form, QPoint(10, 10));
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
  // The poll stops only once it finds a visible menu, so a poll still running after 5 s means no
  // menu opened.
  if (!QTest::qWaitFor([&] { return !poll.isActive(); }, 5000))
    enabled << "(no menu opened)";
  return enabled;
}
