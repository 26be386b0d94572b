#include "ui/application.h"

#include <QGuiApplication>

void SetApplicationIdentity() {
  QGuiApplication::setApplicationName(QStringLiteral("Tovrin Cost Calculator"));
  QGuiApplication::setApplicationVersion(QStringLiteral("1.00"));
  // Ties the window to its desktop entry (icon and name in the shell).
  QGuiApplication::setDesktopFileName(QStringLiteral(TOVRIN_APP_ID));
}
