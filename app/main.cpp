// Starts Qt, shows the calculator's window and runs until it closes.
// The program takes no arguments; Qt keeps the ones meant for itself.
#include <QApplication>

#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/identity.h"

int main(int argc, char* argv[]) {
  using namespace tovrin::ui;
  FontConfigStart fonts;
  StartupGuard guard(TOVRIN_EXECUTABLE);
  PrepareApplication();
  QApplication app(argc, argv);
  guard.Started();
  SetUpApplication();

  fonts.Wait();
  Form1 form;
  form.show();
  return QApplication::exec();
}
