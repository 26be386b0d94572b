/*
 * Answers modal message boxes the way a person would and supplies a form whose reads always fail.
 * A timer checks every 10 ms for the active modal QMessageBox. Once the chosen condition holds, it
 * copies the box's name and texts and presses Enter.
 */
#include "driver_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <new>
#include <stdexcept>

MessageBoxAnswer::MessageBoxAnswer(Wait wait) {
  QObject::connect(&poll_, &QTimer::timeout, this, [this, wait] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (wait == WhenFocused && !box->isActiveWindow()) return;
    if (wait == WhenShown && !(box->windowHandle() && box->windowHandle()->isExposed()))
      return;
    // The timer is stopped before Enter is sent, so only this one box is recorded and answered,
    // and a later box is left alone.
    poll_.stop();
    objectName = box->objectName();
    said = box->windowTitle() + QLatin1Char('\n') + box->text();
    title = box->windowTitle();
    details = box->informativeText() + QLatin1Char('\n') + box->detailedText();
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll_.start(10);
}

const char kBrokenText[] = "something broke";
std::string FailingForm1::GetText(tovrin::CostItem /*item*/) const {
  // Every call throws: bad_alloc for OutOfMemory, otherwise a runtime_error carrying kBrokenText.
  if (fault_ == OutOfMemory) throw std::bad_alloc();
  throw std::runtime_error(kBrokenText);
}
