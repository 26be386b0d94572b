// Menus worked as a person works them: opened with the mouse, picked from
// by key.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// Opens the total's context menu with a right click, as a person would,
// and picks the action with the given objectName by its menu letter, once
// the menu is up. Returns the texts of the menu's enabled actions.
QStringList PickFromTotalMenu(QWidget* form, const QString& action_name);
