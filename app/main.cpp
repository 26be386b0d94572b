// Starts Qt, shows the calculator's window and runs until it closes.
// The program takes no arguments; Qt keeps the ones meant for itself.
#include <QApplication>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tovrin Cost Calculator"));
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  // Ties the window to its desktop entry (icon and name in the shell).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tovrin.CostCalculator"));

  Form1 form;
  form.show();
  return QApplication::exec();
}
