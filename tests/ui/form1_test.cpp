/*
 * Drives the main cost window through Qt Test, with a fresh window for each test function and each
 * data row. init builds and activates a Form1 into form_, and cleanup destroys it. Each private
 * slot, filled by its _data table where it has one, types, presses or clicks through the driver
 * helpers, then checks the texts, focus, geometry, drawn pixels, clipboard and what the
 * accessibility interfaces answer. kTabCycle and kBoxes are shared tables that fix the Tab order
 * and the order of the five amount boxes. Luminance and Contrast measure drawn colours,
 * DarkPalette swaps the application palette, PickFromTotalMenu works the total's context menu, and
 * FailingForm throws from inside a command; tests that need their own window reset form_ first.
 */
#include <QAccessible>
#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <new>
#include <stdexcept>

#include "form1_driver.h"
#include "ui/decorative_picture.h"

namespace {

// The focus order from the first focused control: Calculate first, the picture last, after which
// Tab wraps back to Calculate, as tabCyclesBothWays checks in both directions.
const QStringList kTabCycle = {"cmdCalculate", "cmdReset",  "cmdExit",
                               "txtTransportation", "txtClothing", "txtTickets",
                               "txtFlowers", "txtDinner", "Picture1"};
// The amount boxes in the order Texts() reports them; the amounts lists in the tests are matched
// to this order by index, so reordering it changes which amount lands in which box.
const QStringList kBoxes = {"txtTransportation", "txtClothing", "txtTickets", "txtFlowers",
                            "txtDinner"};

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c) {
  // Turns one sRGB channel in 0..1 into linear light: straight scaling near black, the power curve
  // above. For grey 192, 192/255 ≈ 0.753 gives ((0.753 + 0.055) / 1.055)^2.4 ≈ 0.527.
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The weights sum to 1, so white gives 1.0 and black 0.0; grey 192 gives 0.527 in every channel
  // and so 0.527 overall.
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
// Ranges from 1 (equal colours) to 21 (black on white: 1.05 / 0.05). The max and min make the
// argument order irrelevant. Black text on grey 192 gives (0.527 + 0.05) / 0.05 ≈ 11.5.
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Starts from a default palette and overrides only the Active and Inactive groups, so Disabled
// keeps its defaults; light text on dark grounds, so anything that draws the total in the
// palette's text colour would come out near white.
QPalette DarkPalette() {
  QPalette dark;
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(group, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
  }
  return dark;
}

// Opens the total's context menu with a right click, as a person would,
// and picks the action with the given objectName by its menu letter, once
// the menu is up. Returns the texts of the menu's enabled actions.
QStringList PickFromTotalMenu(QWidget* form, const QString& action_name) {
  // Filled with the texts of the enabled actions once the menu is found, so the caller sees what
  // was offered before anything is chosen.
  QStringList enabled;
  // Polls every 10 ms for the popup, because the menu only appears after the right click's events
  // have been processed.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Keeps polling until a visible popup menu exists; the timer stops only once one is found,
    // which is what the wait below relies on.
    if (menu == nullptr || !menu->isVisible()) return;
    poll.stop();
    for (QAction* action : menu->actions())
      if (action->isEnabled()) enabled << action->text();
    auto* action = menu->findChild<QAction*>(action_name);
    // An unknown action name closes the menu without choosing anything, and the enabled texts are
    // still returned.
    if (action == nullptr) {
      menu->close();
      return;
    }
    // Makes the action current and presses Return, so the choice goes through the menu's own
    // keyboard handling rather than a direct trigger.
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  poll.start(10);
  auto* total = Control(form, "lblTotalCost");
  // A point 10 px inside the label, turned into form coordinates because the click is sent to the
  // window handle, which takes window coordinates.
  const QPoint at = total->mapTo(form, QPoint(10, 10));
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
  // If the timer is still running after 5 s, no menu ever opened; the marker added here makes the
  // caller's comparison fail with a readable reason.
  if (!QTest::qWaitFor([&] { return !poll.isActive(); }, 5000)) enabled << "(no menu opened)";
  return enabled;
}

// A window whose command fails the way no amount can make it fail.
class FailingForm : public Form1 {
 public:
  // Hands Run a command that ignores its CostForm and throws: which 0 throws std::bad_alloc, and
  // any other value throws std::runtime_error carrying "something broke", the wording the test
  // then looks for.
  void RunFailing(int which) {
    if (which == 0) {
      Run([](tovrin::CostForm&) { throw std::bad_alloc(); });
    } else {
      Run([](tovrin::CostForm&) { throw std::runtime_error("something broke"); });
    }
  }
};

}  // namespace

// A Qt Test class: every private slot is a test function, run with init before it and cleanup
// after it, once per row of its _data slot.
class Form1Test : public QObject {
  Q_OBJECT

 private:
  // Owned by the fixture; init replaces it for every test function and data row, so no test sees
  // the typing, focus or total another one left behind.
  std::unique_ptr<Form1> form_;

  QString Focused() const { return FocusedIn(form_.get()); }
  QString Total() const { return Control<QLabel>(form_.get(), "lblTotalCost")->text(); }
  // The five boxes' texts in kBoxes order, the form in which the tests compare amounts.
  QStringList Texts() const {
    QStringList texts;
    for (const QString& box : kBoxes) texts << Control<QLineEdit>(form_.get(), box)->text();
    return texts;
  }
  QRect GeometryOf(const QString& name) const { return Control(form_.get(), name)->geometry(); }

 private slots:
  // Runs before each test and row. A failing QVERIFY here stops that test before its body, since
  // key presses sent through the server need an active window to land in.
  void init() {
    form_ = std::make_unique<Form1>();
    QVERIFY(ShowAndActivate(form_.get()));
  }
  // Destroys the window between rows; a test that already reset form_ leaves nothing for this to
  // do.
  void cleanup() { form_.reset(); }

  void windowItself() {
    QCOMPARE(form_->windowTitle(), QString("Tovrin Cost Calculator"));
    // The fixed client size that the control geometry below is laid out against.
    QCOMPARE(form_->size(), QSize(704, 601));
  }

  // One row per control: its geometry, text, tool tip and accessible name. An empty accessibleName
  // means the name is not checked for that row.
  void controlTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("accessibleName");
    // Twips from the design, divided by 15.
    QTest::newRow("Calculate button") << "cmdCalculate" << QRect(160, 160, 81, 33) << "&Calculate" << "Calculate" << "Calculate";
    QTest::newRow("Reset button") << "cmdReset" << QRect(464, 160, 81, 33) << "&Reset" << "Reset" << "Reset";
    QTest::newRow("Exit button") << "cmdExit" << QRect(312, 240, 81, 33) << "E&xit" << "Exit" << "Exit";
    QTest::newRow("Transportation box") << "txtTransportation" << QRect(16, 24, 81, 33) << "" << "Cost of Transportation" << "Cost of Transportation";
    QTest::newRow("Clothing box") << "txtClothing" << QRect(312, 24, 81, 33) << "" << "Cost of Clothing" << "Cost of Clothing";
    QTest::newRow("Tickets box") << "txtTickets" << QRect(608, 24, 81, 33) << "" << "Cost of Tickets" << "Cost of Tickets";
    QTest::newRow("Flowers box") << "txtFlowers" << QRect(16, 104, 81, 33) << "" << "Cost of Flowers" << "Cost of Flowers";
    QTest::newRow("Dinner box") << "txtDinner" << QRect(312, 104, 81, 33) << "" << "Cost of Dinner" << "Cost of Dinner";
    // The total's accessible name is its shown total (totalIsReadByScreenReaders expects "60"), so
    // the empty value here makes controlTable skip the name check.
    QTest::newRow("total label") << "lblTotalCost" << QRect(616, 104, 81, 33) << "" << "Total Cost" << "";
    QTest::newRow("picture") << "Picture1" << QRect(272, 336, 155, 191) << "" << "" << "Picture of a dancing couple";
  }
  void controlTable() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, accessibleName);
    QWidget* control = Control(form_.get(), name);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->toolTip(), toolTip);
    // Buttons must be neither default nor autoDefault, so no button claims Enter for the window;
    // enterInABoxRunsNothing checks that Enter in a box presses nothing.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), text);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      QCOMPARE(box->text(), text);
      // Far above QLineEdit's default limit of 32767 characters, which the 10 MB paste and the
      // 100,000-character text later would otherwise be cut to.
      QVERIFY(box->maxLength() > 1'000'000);
      QVERIFY(box->alignment() & Qt::AlignTop);
    }
    // Skipped for rows with an empty accessibleName; a null interface fails before its text is
    // read.
    if (!accessibleName.isEmpty()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }
  }

  // Each caption label, its top-left corner, its text and the control it names as its buddy.
  void captionLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box");
    QTest::newRow("Label1") << "Label1" << QPoint(8, 0) << "Cost of Transportation" << "txtTransportation";
    QTest::newRow("Label2") << "Label2" << QPoint(312, 0) << "Cost of Clothing" << "txtClothing";
    QTest::newRow("Label3") << "Label3" << QPoint(608, 0) << "Cost of Tickets" << "txtTickets";
    QTest::newRow("Label4") << "Label4" << QPoint(16, 80) << "Cost of Flowers" << "txtFlowers";
    QTest::newRow("Label5") << "Label5" << QPoint(312, 80) << "Cost of Dinner" << "txtDinner";
    QTest::newRow("Label6") << "Label6" << QPoint(624, 80) << "Total Cost" << "lblTotalCost";
  }
  void captionLabels() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    auto* label = Control<QLabel>(form_.get(), name);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(label->font().pointSize(), 12);
    QCOMPARE(label->font().weight(), QFont::Normal);
    QVERIFY(!label->font().italic());
    // This checks the family the label asks for; bundledFaceIsUsed checks the face that actually
    // resolves.
    QCOMPARE(label->font().families().value(0), QString("OkayD"));
    // Sized to the caption in the face actually used, and whole in the window.
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY2(form_->rect().contains(label->geometry()),
             qPrintable(QString("%1 ends at x=%2").arg(name).arg(label->geometry().right())));
    // The buddy ties each caption to the control it describes, the total label included.
    QCOMPARE(label->buddy(), Control(form_.get(), box));
  }

  // Every direct child must lie wholly inside the window and clear of every other one. Each pair
  // is tested in both orders, which does no harm.
  void noControlsOverlap() {
    const auto controls = form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // 16 = the ten controls of controlTable plus the six caption labels; any extra direct child,
    // even an invisible one, fails here.
    QCOMPARE(controls.size(), 16);
    for (QWidget* a : controls) {
      QVERIFY(form_->rect().contains(a->geometry()));
      for (QWidget* b : controls) {
        if (a != b) {
          QVERIFY2(!a->geometry().intersects(b->geometry()),
                   qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
      }
    }
  }

  void coloursAsDrawn() {
    const QImage shot = form_->grab().toImage();
    const auto at = [&](QPoint p) { return QColor(shot.pixel(p)); };
    const auto region_has = [&](QRect r, QColor wanted) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (QColor(shot.pixel(x, y)) == wanted) return true;
      return false;
    };
    // Both points lie away from every control, so they show the bare window ground.
    QCOMPARE(at({650, 560}), QColor(Qt::black));  // background
    QCOMPARE(at({20, 300}), QColor(Qt::black));
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
      const QRect r = GeometryOf(label);
      // Needs at least one exactly pure red pixel somewhere in the caption; anti-aliased edge
      // pixels need not match.
      QVERIFY2(region_has(r, QColor(255, 0, 0)), label);       // red caption
      // The label's top-left pixel lies outside its glyphs, so it shows the ground behind the
      // text.
      QCOMPARE(at(r.topLeft()), QColor(Qt::black));            // black ground
    }
    const QRect total = GeometryOf("lblTotalCost");
    // The total is empty at start, so its centre shows the plain face colour.
    QCOMPARE(at(total.center()), QColor(192, 192, 192));
    // A sunken frame: darker top-left edge than the grey face.
    QVERIFY(at(total.topLeft() + QPoint(1, 1)).lightness() < 192);
  }

  // The total label takes no focus while the picture does, which is what puts the picture in the
  // Tab cycle. A click on the total must leave the focus on Calculate.
  void focusPolicies() {
    QCOMPARE(Control(form_.get(), "lblTotalCost")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Control(form_.get(), "Picture1")->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(Control(form_.get(), "lblTotalCost"), Qt::LeftButton);
    QCOMPARE(Focused(), QString("cmdCalculate"));
  }

  void initialFocusIsCalculate() { QCOMPARE(Focused(), QString("cmdCalculate")); }

  // Records the focus before each Tab, so after nine presses it has seen the whole cycle and is
  // back on Calculate.
  void tabCyclesBothWays() {
    QStringList forward;
    for (int i = 0; i < kTabCycle.size(); ++i) {
      forward << Focused();
      Press(form_.get(), Qt::Key_Tab);
    }
    QCOMPARE(forward, kTabCycle);
    QCOMPARE(Focused(), QString("cmdCalculate"));

    QStringList backward;
    for (int i = 0; i < kTabCycle.size(); ++i) {
      // The first Shift+Tab from Calculate goes to Picture1, the last entry; prepending rebuilds
      // the walk in forward order so it compares with the same table.
      Press(form_.get(), Qt::Key_Backtab, Qt::ShiftModifier);
      backward.prepend(Focused());
    }
    QCOMPARE(backward, kTabCycle);
  }

  void typingAndAltC() {
    // 25 + 150.50 + 80 + 45.25 + 60 = 360.75. After Calculate the focus moves to Reset, and the
    // boxes keep their text exactly as typed.
    const QStringList amounts = {"25", "150.50", "80", "45.25", "60"};
    for (int i = 0; i < kBoxes.size(); ++i) TypeInto(form_.get(), kBoxes[i], amounts[i]);
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("360.75"));
    QCOMPARE(Focused(), QString("cmdReset"));
    QCOMPARE(Texts(), amounts);
  }

  void lenientTextStaysAsTyped() {
    // "$30" counts for nothing, since no number opens it, while "30 dollars" counts its leading
    // 30, so the total is 30 and both texts stay untouched.
    TypeInto(form_.get(), "txtTransportation", "$30");
    TypeInto(form_.get(), "txtClothing", "30 dollars");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("30"));
    QCOMPARE(Texts(), QStringList({"$30", "30 dollars", "", "", ""}));
  }

  // With 12.5 in Flowers, pressing Calculate shows 12.5 and moves the focus to Reset; pressing
  // Reset clears the total and moves the focus to the first box; a modified Enter does neither.
  void keysOnFocusedButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("focusAfter");
    const int none = Qt::NoModifier;
    QTest::newRow("Space on Calculate") << "cmdCalculate" << int(Qt::Key_Space) << none << "12.5" << "cmdReset";
    QTest::newRow("Enter on Calculate") << "cmdCalculate" << int(Qt::Key_Return) << none << "12.5" << "cmdReset";
    // X delivers the keypad's Enter as Key_Enter with the keypad modifier.
    QTest::newRow("keypad Enter on Calculate") << "cmdCalculate" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "12.5" << "cmdReset";
    QTest::newRow("Space on Reset") << "cmdReset" << int(Qt::Key_Space) << none << "" << "txtTransportation";
    QTest::newRow("Enter on Reset") << "cmdReset" << int(Qt::Key_Return) << none << "" << "txtTransportation";
    QTest::newRow("keypad Enter on Reset") << "cmdReset" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << "txtTransportation";
    // Enter with Ctrl or Shift is some other chord, not a press of the button.
    QTest::newRow("Ctrl+Enter on Calculate") << "cmdCalculate" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "" << "cmdCalculate";
    QTest::newRow("Shift+Enter on Calculate") << "cmdCalculate" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "" << "cmdCalculate";
    QTest::newRow("Ctrl+keypad Enter on Calculate") << "cmdCalculate" << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier) << "" << "cmdCalculate";
  }
  void keysOnFocusedButtons() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, total);
    QFETCH(QString, focusAfter);
    // Typed before the button takes the focus; the key then goes to the window, whose focused
    // button handles it.
    TypeInto(form_.get(), "txtFlowers", "12.5");
    auto* target = Control<QPushButton>(form_.get(), button);
    target->setFocus();
    Press(form_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Total(), total);
    QCOMPARE(Focused(), focusAfter);
  }

  // The keypad's Enter as the X server itself sends it, not as a test
  // imagines it.
  void keypadEnterFromTheServer() {
    // All boxes are empty, so the total is "0", the same as for Space at start.
    Control<QPushButton>(form_.get(), "cmdCalculate")->setFocus();
    QVERIFY(PressOnServer(form_.get(), "KP_Enter"));
    QCOMPARE(Total(), QString("0"));
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  void spaceRightAfterStartShowsZero() {
    // The focus starts on Calculate, so Space presses it; empty boxes add up to "0".
    Press(form_.get(), Qt::Key_Space);
    QCOMPARE(Total(), QString("0"));
    QCOMPARE(Focused(), QString("cmdReset"));
    // ...and a following Enter clears the window again.
    Press(form_.get(), Qt::Key_Return);
    QCOMPARE(Total(), QString(""));
    QCOMPARE(Focused(), QString("txtTransportation"));
  }

  void altRFromABoxResets() {
    // Dinner is typed after the first total, so the test shows that Alt+R clears amounts the shown
    // total never counted.
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    TypeInto(form_.get(), "txtDinner", "60");
    QVERIFY(PressOnServer(form_.get(), "alt+r"));
    QCOMPARE(Texts(), QStringList({"", "", "", "", ""}));
    QCOMPARE(Total(), QString(""));
    QCOMPARE(Focused(), QString("txtTransportation"));
  }

  // Exit is checked by the window no longer being visible, with a typed amount still in a box.
  void altXFromABoxEndsTheProgram() {
    TypeInto(form_.get(), "txtClothing", "150");
    QVERIFY(PressOnServer(form_.get(), "alt+x"));
    QVERIFY(!form_->isVisible());
  }

  void clickingExitEndsTheProgram() {
    QTest::mouseClick(Control(form_.get(), "cmdExit"), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
  }

  void enterInABoxRunsNothing() {
    // Neither a total nor a change of focus may follow; the window must also still be open.
    TypeInto(form_.get(), "txtFlowers", "45.25");
    Press(form_.get(), Qt::Key_Return);
    QCOMPARE(Total(), QString(""));
    QCOMPARE(Focused(), QString("txtFlowers"));
    QVERIFY(form_->isVisible());
  }

  void clickOnCalculate() {
    // 19.99 + 5.01 = 25.00, shown as "25" with no trailing zeros.
    TypeInto(form_.get(), "txtTransportation", "19.99");
    TypeInto(form_.get(), "txtClothing", "5.01");
    QTest::mouseClick(Control(form_.get(), "cmdCalculate"), Qt::LeftButton);
    QCOMPARE(Total(), QString("25"));
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  // Runs with and without a window manager: without one, nobody but the
  // program itself makes its window active again once the report is gone.
  void overflowIsReportedAndNothingIsLost() {
    // A valid total is made first so the test can show it survives the failed Calculate.
    TypeInto(form_.get(), "txtTransportation", "10");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("10"));
    TypeInto(form_.get(), "txtTickets", "1e39");

    // Made before the press that raises the report, so it is ready when the message box opens; the
    // test reads the box's text and objectName from it.
    MessageBoxAnswer answer;
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    // The report arrives after the key press returns, so this waits for it.
    QTRY_VERIFY(!answer.said.isEmpty());
    const QString reported = answer.said;
    QCOMPARE(answer.objectName, QString("overflowMessage"));

    QVERIFY2(reported.contains("overflow", Qt::CaseInsensitive), qPrintable(reported));
    QVERIFY(form_->isVisible());
    // Every box keeps its text, including the amount that could not be added, and the earlier
    // total of 10 stays shown.
    QCOMPARE(Texts(), QStringList({"10", "", "1e39", "", ""}));
    QCOMPARE(Total(), QString("10"));
    // Activation comes back from the platform, asynchronously.
    QVERIFY2(QTest::qWaitForWindowActive(form_.get()), "the window did not become active again");
    QTRY_COMPARE(Focused(), QString("txtTickets"));
    // ...and the keyboard works there at once.
    QVERIFY(PressOnServer(form_.get(), "BackSpace"));
    // BackSpace removes the final "9" of "1e39", which shows the key reached the box and that the
    // caret was at its end.
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtTickets")->text(), QString("1e3"));
  }

  // Anything else that leaves a command (out of memory on a giant paste,
  // say) is reported the same way, and the program carries on.
  void otherErrorsAreReportedAndNothingIsLost_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("wording");
    // which 0 throws std::bad_alloc and must raise the outOfMemoryMessage box mentioning memory; 1
    // throws a std::runtime_error whose own wording must appear in errorMessage.
    QTest::newRow("out of memory") << 0 << "outOfMemoryMessage" << "memory";
    QTest::newRow("any standard exception") << 1 << "errorMessage" << "something broke";
  }
  void otherErrorsAreReportedAndNothingIsLost() {
    QFETCH(int, which);
    QFETCH(QString, objectName);
    QFETCH(QString, wording);
    // The fixture's window is destroyed first, so the failing window is the only one; cleanup's
    // reset then has nothing left to do.
    form_.reset();
    auto form = std::make_unique<FailingForm>();
    QVERIFY(ShowAndActivate(form.get()));
    TypeInto(form.get(), "txtFlowers", "45");

    MessageBoxAnswer answer;
    // Called directly rather than through a key, so the failure comes from inside a command
    // whatever the amounts are.
    form->RunFailing(which);
    QCOMPARE(answer.objectName, objectName);
    QVERIFY2(answer.said.contains(wording, Qt::CaseInsensitive), qPrintable(answer.said));
    QVERIFY(form->isVisible());
    QCOMPARE(Control<QLineEdit>(form.get(), "txtFlowers")->text(), QString("45"));
    QVERIFY2(QTest::qWaitForWindowActive(form.get()), "the window did not become active again");
    QTRY_COMPARE(FocusedIn(form.get()), QString("txtFlowers"));
  }

  void resizeMovesNothing() {
    QMap<QString, QRect> before;
    // Geometry keyed by objectName, so each child can be matched again after the resize.
    for (QWidget* c : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      before[c->objectName()] = c->geometry();
    form_->resize(1000, 800);
    QTRY_COMPARE(form_->size(), QSize(1000, 800));
    for (QWidget* c : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      QCOMPARE(c->geometry(), before[c->objectName()]);
    const QImage shot = form_->grab().toImage();
    // A pixel 5 px in from the new bottom-right corner must be the black ground, so the area added
    // by the resize is painted and not left undrawn.
    QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(Qt::black));
  }

  // Maximising is the window manager's business: without one it means
  // nothing.
  void maximiseMovesNothing() {
    if (!HasWindowManager()) QSKIP("maximising needs a window manager");
    QMap<QString, QRect> before;
    for (QWidget* c : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      before[c->objectName()] = c->geometry();
    // Only runs under a window manager; the wait checks the size passed 1000 by 800 before the
    // controls are compared.
    form_->showMaximized();
    QTRY_VERIFY(form_->width() > 1000 && form_->height() > 800);
    for (QWidget* c : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      QCOMPARE(c->geometry(), before[c->objectName()]);
    const QImage shot = form_->grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(Qt::black));
  }

  // Alt+F4 is the window manager's: it asks the window to close, as the
  // close box and the system menu do.
  void closeBoxEndsTheProgram() {
    if (!HasWindowManager()) QSKIP("the close box belongs to a window manager");
    TypeInto(form_.get(), "txtClothing", "150");
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // QProcess::execute returns the tool's exit code, so 0 means the key chord was sent.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")}), 0);
    QTRY_VERIFY(!form_->isVisible());
  }

  void longestTotalsFitTheLabel_data() {
    QTest::addColumn<QString>("text");
    // Each string is one of the longest the label must show in full; the label is 81 px wide.
    for (const char* text : {"-1.234568E+07", "-0.0001234568", "-8.888888E+38", "-4.444444E-44",
                             "-9999999", "-0.0008888888", "-3.402823E+38"})
      QTest::newRow(text) << text;
  }
  void longestTotalsFitTheLabel() {
    QFETCH(QString, text);
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    // Set directly rather than calculated, so only the width of the text is under test.
    total->setText(text);
    QVERIFY2(total->sizeHint().width() <= total->width(),
             qPrintable(QString("needs %1 px").arg(total->sizeHint().width())));
  }

  void totalIsReadByScreenReaders() {
    TypeInto(form_.get(), "txtDinner", "60");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Control(form_.get(), "lblTotalCost"));
    QVERIFY(accessible);
    // The name is the total itself, "60", and the description is the caption "Total Cost".
    QCOMPARE(accessible->text(QAccessible::Name), QString("60"));
    QCOMPARE(accessible->text(QAccessible::Description), QString("Total Cost"));
  }

  // After Calculate the focus is on Reset, which carries the total as its
  // accessible description, so a screen reader announcing Reset speaks the
  // total too (Orca: "Reset push button. Total Cost 175.5."). Reset clears
  // it, so no stale total is read.
  void screenReadersHearTheTotalOnReset() {
    // 25 + 150.5 = 175.5, which must appear in Reset's description after "Total Cost ".
    TypeInto(form_.get(), "txtTransportation", "25");
    TypeInto(form_.get(), "txtClothing", "150.5");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Focused(), QString("cmdReset"));
    QAccessibleInterface* reset =
        QAccessible::queryAccessibleInterface(Control(form_.get(), "cmdReset"));
    QVERIFY(reset);
    QCOMPARE(reset->text(QAccessible::Name), QString("Reset"));
    QCOMPARE(reset->text(QAccessible::Description), QString("Total Cost 175.5"));
    Press(form_.get(), Qt::Key_Return);
    QCOMPARE(Focused(), QString("txtTransportation"));
    QCOMPARE(reset->text(QAccessible::Description), QString("Reset"));  // back to its tool tip
  }

  void totalCanBeCopiedWithoutTakingTheFocus() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    QVERIFY(total->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The total takes no focus, so a double click selects "80" while the focus stays on Reset, and
    // Ctrl+C there copies the label's selection.
    QTest::mouseDClick(total, Qt::LeftButton, {}, QPoint(8, 8));  // select the word
    QCOMPARE(total->selectedText(), QString("80"));
    QCOMPARE(Focused(), QString("cmdReset"));
    // Cleared first, so the "80" found afterwards can only come from this Ctrl+C.
    QApplication::clipboard()->clear();
    Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("80"));
  }

  void pictureTakesItsPicturesSize() {
    QCOMPARE(Control(form_.get(), "Picture1")->size(), QSize(155, 191));
    DecorativePicture picture;
    // Neither a resize nor a setGeometry may change the picture's size: it stays 155 by 191
    // whatever is asked.
    picture.resize(400, 50);
    picture.setGeometry(0, 0, 30, 30);
    QCOMPARE(picture.size(), QSize(155, 191));
  }

  void pictureIsColouredInsideAndBlackAround() {
    const QImage shot = form_->grab().toImage();
    const QRect picture = GeometryOf("Picture1");
    // Coloured means some channel is at least 48, the same threshold the outline test uses.
    const auto coloured = [](QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) >= 48; };
    int inside = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
      for (int x = picture.left(); x <= picture.right(); ++x) inside += coloured(shot.pixel(x, y));
    // More than a sixth of 155 × 191 = 29605 pixels, so over 4934 coloured pixels are needed.
    QVERIFY2(inside > picture.width() * picture.height() / 6, qPrintable(QString::number(inside)));
    // Nothing of the drawing spills out: a ring around it is the bare ground.
    const QRect ring = picture.adjusted(-12, -12, 12, 12);
    // Every pixel in a 12-pixel ring around the picture, outside it, must be pure black.
    for (int y = ring.top(); y <= ring.bottom(); ++y)
      for (int x = ring.left(); x <= ring.right(); ++x)
        if (!picture.contains(x, y)) QCOMPARE(shot.pixel(x, y), qRgb(0, 0, 0));
  }

  // The drawing's contours are black shapes meant to vanish into the ground.
  // Drawn on anything but pure black, or in a dark grey, they would show as a
  // band of dark pixels with no bright colour beside them; anti-aliasing
  // alone leaves dark pixels only right next to a coloured shape.
  void noOutlineStandsOutOnTheGround() {
    // Grabs only the picture's rectangle, so coordinates below are relative to the picture.
    const QImage shot = form_->grab(GeometryOf("Picture1")).toImage();
    const auto brightness = [&](int x, int y) {
      const QRgb p = shot.pixel(x, y);
      return std::max({qRed(p), qGreen(p), qBlue(p)});
    };
    int halo = 0;
    // Starts and stops one pixel in, so every 3 × 3 neighbourhood stays inside the image.
    for (int y = 1; y < shot.height() - 1; ++y) {
      for (int x = 1; x < shot.width() - 1; ++x) {
        const int b = brightness(x, y);
        // Pure black pixels and coloured pixels are skipped; only dark pixels between 1 and 47 are
        // checked.
        if (b == 0 || b >= 48) continue;
        bool beside_colour = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) beside_colour |= brightness(x + dx, y + dy) >= 48;
        // A dark pixel with no coloured pixel among its eight neighbours counts as a visible
        // outline.
        halo += !beside_colour;
      }
    }
    QCOMPARE(halo, 0);
    // The picture's corners are the window's own black.
    for (QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                          QPoint(shot.width() - 1, shot.height() - 1)})
      QCOMPARE(shot.pixel(corner), qRgb(0, 0, 0));
  }

  // 10 MB pasted into a box: one long number of digits and spaces. The
  // window must keep it whole, add it up and still answer the keyboard.
  // (QLineEdit lays out the whole line on every edit, so this takes seconds;
  // the times are logged, not asserted.)
  void tenMegabytePasteIsReadWhole() {
    QString pasted;
    pasted.reserve(10'000'000);
    // "0." followed by 1,250,000 copies of "1234567 " and then "e7" makes 10,000,004 characters.
    // Read with its spaces skipped, that is 0.12345671234567… × 10^7.
    pasted += "0.";
    while (pasted.size() < 10'000'000) pasted += "1234567 ";
    pasted += "e7";
    QApplication::clipboard()->setText(pasted);
    auto* box = Control<QLineEdit>(form_.get(), "txtDinner");
    box->setFocus();
    QElapsedTimer timer;
    timer.start();
    Press(form_.get(), Qt::Key_V, Qt::ControlModifier);
    // The same length proves the paste was kept whole and not cut off by the box's limit.
    QCOMPARE(box->text().size(), pasted.size());
    // restart() logs the paste time and starts timing the next stage from zero.
    qInfo("paste took %lld ms", static_cast<long long>(timer.restart()));
    TypeInto(form_.get(), "txtTransportation", "1");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    // With the 1 in Transportation the sum is about 1234568.12, and the fraction is not shown.
    QCOMPARE(Total(), QString("1234568"));  // 1 + 1234567.1234567...
    QCOMPARE(box->text(), pasted);
    qInfo("typing elsewhere and calculating took %lld ms", static_cast<long long>(timer.elapsed()));
    // Still answering: a key typed now lands at once.
    Press(form_.get(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Focused(), QString("cmdCalculate"));
  }

  void anyUnicodeInEveryBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("total");
    // Each text is pasted into all five boxes, so the total is five times what one box counts:
    // here 1 per box gives 5, "7" then Hebrew gives 35, and a text opening with a letter, an emoji
    // or fullwidth digits gives 0.
    QTest::newRow("combining marks") << QString::fromUtf8("1\u0301 2\u0308") << "5";
    QTest::newRow("right-to-left") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 7") << "0";
    QTest::newRow("number then Hebrew") << QString::fromUtf8("7\u05E9") << "35";
    // Invisible marks, as copied text carries them, count for nothing.
    QTest::newRow("bidi marks") << QString::fromUtf8("\u200F3\u200E") << "15";
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F483 5") << "0";
    QTest::newRow("number then emoji") << QString::fromUtf8("5\U0001F57A") << "25";
    QTest::newRow("NUL inside") << QString("2") + QChar(0) + "9" << "10";
    QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF11\uFF12") << "0";
  }
  void anyUnicodeInEveryBox() {
    QFETCH(QString, text);
    QFETCH(QString, total);
    // One clipboard text, pasted with Ctrl+V into each box in turn.
    QApplication::clipboard()->setText(text);
    for (const QString& name : kBoxes) {
      Control<QLineEdit>(form_.get(), name)->setFocus();
      Press(form_.get(), Qt::Key_V, Qt::ControlModifier);
    }
    const QStringList typed = Texts();
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), total);
    QCOMPARE(Texts(), typed);
    // No box may be empty, so each paste landed, even texts that count for nothing or hold a NUL.
    for (const QString& box : typed) QVERIFY(!box.isEmpty());
  }

  // The total is drawn on its fixed grey in a colour that reads on it,
  // whatever the desktop's palette: measured on the pixels drawn.
  void totalReadsUnderAnyPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }
  void totalReadsUnderAnyPalette() {
    QFETCH(bool, dark);
    // The fixture's window goes first, so the window made under the chosen palette is the only
    // one.
    form_.reset();
    const QPalette before = QApplication::palette();
    // Applied before the window is made, so the window is built under it.
    if (dark) QApplication::setPalette(DarkPalette());
    auto form = std::make_unique<Form1>();
    const bool shown = ShowAndActivate(form.get());
    Control<QLabel>(form.get(), "lblTotalCost")->setText("-1.234568E+07");
    const QRect total = Control(form.get(), "lblTotalCost")->geometry();
    // Inset 4 px on every side to leave out the sunken frame, so only the face and the text are
    // measured.
    const QImage shot = form->grab(total.adjusted(4, 4, -4, -4)).toImage();
    // Restored before any check, so a failing check cannot leave the dark palette for later tests.
    QApplication::setPalette(before);
    QVERIFY(shown);

    // The bottom-right pixel of the inset area lies clear of the text and so gives the face
    // colour.
    const QColor ground(shot.pixel(shot.width() - 1, shot.height() - 1));
    QCOMPARE(ground, QColor(192, 192, 192));
    // Starts at 1, the lowest possible ratio, and ends at the highest contrast of any pixel
    // against the face; 4.5:1 is WCAG's minimum for normal text.
    double best = 1.0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) best = std::max(best, Contrast(QColor(shot.pixel(x, y)), ground));
    QVERIFY2(best >= 4.5, qPrintable(QString("contrast %1:1").arg(best)));
  }

  // The captions and the total use the face compiled into the program, so
  // the layout does not depend on the machine's fonts (the suite also runs
  // with only DejaVu installed).
  void bundledFaceIsUsed_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "lblTotalCost"})
      QTest::newRow(name) << name;
  }
  void bundledFaceIsUsed() {
    QFETCH(QString, name);
    // QFontInfo reports the face that actually resolved, not the family the label asked for.
    QCOMPARE(QFontInfo(Control(form_.get(), name)->font()).family(), QString("PT Sans Narrow"));
  }

  // Where the focus is shows, from the first frame on: the control looks
  // different with the focus than without it.
  void focusCueIsVisible_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Calculate at start") << "cmdCalculate" << "";
    QTest::newRow("Reset after Calculate") << "cmdReset" << "space";
    QTest::newRow("Reset after a click on Calculate") << "cmdReset" << "click";
    QTest::newRow("picture") << "Picture1" << "shift+tab";
  }
  void focusCueIsVisible() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    // "space" presses Calculate so the focus moves to Reset, "shift+tab" goes back from Calculate
    // to the picture, and "click" clicks Calculate; the empty key string keeps the focus at start.
    if (keys == "space") Press(form_.get(), Qt::Key_Space);
    if (keys == "shift+tab") Press(form_.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    if (keys == "click") QTest::mouseClick(Control(form_.get(), "cmdCalculate"), Qt::LeftButton);
    QCOMPARE(Focused(), control);
    auto* widget = Control(form_.get(), control);
    const QImage focused = widget->grab().toImage();
    // Dinner is none of the controls under test, so moving the focus there removes the cue from
    // the grabbed widget.
    Control(form_.get(), "txtDinner")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(Focused(), QString("txtDinner"));
    const QImage unfocused = widget->grab().toImage();
    int differing = 0;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x) differing += focused.pixel(x, y) != unfocused.pixel(x, y);
    // At least 20 pixels must differ between the focused and the unfocused grab.
    QVERIFY2(differing >= 20, qPrintable(QString("%1 pixels differ").arg(differing)));
  }

  void totalContextMenu() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    // Exactly Copy and Select All may be enabled, and Select All must select the whole total.
    QCOMPARE(PickFromTotalMenu(form_.get(), "selectAllAction"),
             QStringList({"&Copy", "Select &All"}));
    QCOMPARE(total->selectedText(), QString("80"));
    QApplication::clipboard()->clear();
    // The second menu copies the selection the first one made, and the focus stays on Reset
    // throughout.
    PickFromTotalMenu(form_.get(), "copyAction");
    QCOMPARE(QApplication::clipboard()->text(), QString("80"));
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  // Ctrl+C copies the total's selection, whole or in part, while the focus
  // is on a button or in a box with nothing selected; a box's own selection,
  // made later, still wins in that box.
  void ctrlCCopiesTheTotalsSelection_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("copied");
    QTest::newRow("whole, on Reset") << "cmdReset" << false << "300.75";
    QTest::newRow("whole, in an empty box") << "txtDinner" << false << "300.75";
    QTest::newRow("part, in an empty box") << "txtDinner" << true << "00.7";
    QTest::newRow("part, in a box with text") << "txtTickets" << true << "00.7";
  }
  void ctrlCCopiesTheTotalsSelection() {
    QFETCH(QString, focus);
    QFETCH(bool, partial);
    QFETCH(QString, copied);
    const QStringList amounts = {"25", "150.50", "80", "45.25"};
    // Only the first four boxes are filled: 25 + 150.50 + 80 + 45.25 = 300.75, and Dinner stays
    // empty for the rows that focus it.
    for (int i = 0; i < amounts.size(); ++i) TypeInto(form_.get(), kBoxes[i], amounts[i]);
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("300.75"));

    auto* total = Control<QLabel>(form_.get(), "lblTotalCost");
    QWindow* window = form_->windowHandle();
    const QFontMetrics metrics(total->font());
    const int left = total->contentsRect().left() + total->indent();
    // The x of the boundary after the first chars characters, measured in the label's font from
    // its content edge plus indent, then mapped to form coordinates because the mouse events go to
    // the window.
    const auto x_after = [&](int chars) {
      return total->mapTo(form_.get(), QPoint(left + metrics.horizontalAdvance(Total().left(chars)), 8));
    };
    if (partial) {  // drag from inside "3" to inside "5": "00.7"
      // One pixel left of the boundary after "3" lies inside the "3", and one pixel right of the
      // boundary after "300.7" lies inside the "5"; dragging between them selects "00.7".
      const QPoint from = x_after(1) - QPoint(1, 0);
      const QPoint to = x_after(5) + QPoint(1, 0);
      QTest::mousePress(window, Qt::LeftButton, {}, from);
      QTest::mouseMove(window, to);
      QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    } else {
      PickFromTotalMenu(form_.get(), "selectAllAction");
    }
    QCOMPARE(total->selectedText(), copied);

    Control(form_.get(), focus)->setFocus(Qt::OtherFocusReason);
    // Set to a known text so a Ctrl+C that copies nothing shows up as a mismatch.
    QApplication::clipboard()->setText("before");
    Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(Focused(), focus);

    // A selection made in a box afterwards is the latest one.
    if (auto* box = qobject_cast<QLineEdit*>(Control(form_.get(), focus))) {
      // Selecting the first three characters of "150.50" gives "150", which Ctrl+C must now copy
      // instead of the total's older selection.
      box->setText("150.50");
      box->setSelection(0, 3);
      Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QApplication::clipboard()->text(), QString("150"));
    }
  }

  // Alt chords are commands, never text.
  void altChordsInABox_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("total");
    QTest::newRow("Alt+D, no access key") << "alt+d" << "";
    QTest::newRow("Alt+Q, no access key") << "alt+q" << "";
    QTest::newRow("Alt+Shift+Q, no access key") << "alt+shift+q" << "";
    QTest::newRow("Alt+Shift+C calculates") << "alt+shift+c" << "12.5";
  }
  void altChordsInABox() {
    QFETCH(QString, chord);
    QFETCH(QString, total);
    // Each chord must leave the typed text alone; only Alt+Shift+C, which still matches
    // Calculate's access key, produces the total 12.5.
    TypeInto(form_.get(), "txtFlowers", "12.5");
    QVERIFY(PressOnServer(form_.get(), qPrintable(chord)));
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtFlowers")->text(), QString("12.5"));
    QCOMPARE(Total(), total);
  }

  // What a screen reader is told the window and the picture are.
  void accessibleRoles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("window") << "Form1" << int(QAccessible::Window) << "Tovrin Cost Calculator";
    QTest::newRow("picture") << "Picture1" << int(QAccessible::Graphic) << "Picture of a dancing couple";
    QTest::newRow("Calculate button") << "cmdCalculate" << int(QAccessible::Button) << "Calculate";
    QTest::newRow("Dinner box") << "txtDinner" << int(QAccessible::EditableText) << "Cost of Dinner";
  }
  void accessibleRoles() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, accessibleName);
    // The window itself is not found as a child by name, so its row uses form_ directly.
    QWidget* widget = name == "Form1" ? form_.get() : Control(form_.get(), name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
  }

  // What a screen reader reads of a box, by word and sentence, as Orca asks
  // for it when the caret moves. At the end of the text, or at a space that
  // opens it, Qt's own line-edit interface never returns; should that come
  // back, this test runs into its time limit.
  void boxTextByWordAndSentence_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int word = QAccessible::WordBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    QTest::newRow("inside the first word") << "100 200" << 1 << word << "100" << 0 << 3;
    QTest::newRow("the space between") << "100 200" << 3 << word << " " << 3 << 4;
    QTest::newRow("end of the text: the last word")
        << "100 200" << 7 << word << "200" << 4 << 7;
    QTest::newRow("-1, the end") << "100 200" << -1 << word << "200" << 4 << 7;
    QTest::newRow("-2, the caret, at the end") << "100" << -2 << word << "100" << 0 << 3;
    QTest::newRow("one character, at its end") << "1" << 1 << word << "1" << 0 << 1;
    QTest::newRow("a space that opens the text") << " 100" << 0 << word << " " << 0 << 1;
    QTest::newRow("trailing space, at the end") << "100 " << 4 << word << " " << 3 << 4;
    QTest::newRow("past the end") << "100" << 4 << word << "" << -1 << -1;
    QTest::newRow("empty box") << "" << 0 << word << "" << -1 << -1;
    QTest::newRow("sentence, at the end") << "1.5." << 4 << sentence << "1.5." << 0 << 4;
    QTest::newRow("second sentence, at the end")
        << "Ab. Cd." << 7 << sentence << "Cd." << 4 << 7;
    QTest::newRow("line, at the end")
        << "100" << 3 << int(QAccessible::LineBoundary) << "100" << 0 << 3;
  }
  void boxTextByWordAndSentence() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);
    auto* box = Control<QLineEdit>(form_.get(), "txtTickets");
    box->setText(text);
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(reading);
    // Set to -9 beforehand, so a call that never writes its out-parameters shows up as a mismatch.
    int from = -9, to = -9;
    QCOMPARE(reading->textAtOffset(offset, QAccessible::TextBoundaryType(boundary), &from,
                                   &to),
             expected);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
  }

  // Orca reads a box's line in runs of equal text attributes; one run over
  // the whole amount, or it reads "100 20" for "100 200".
  void boxIsOneAttributeRun() {
    auto* box = Control<QLineEdit>(form_.get(), "txtTickets");
    // The same run must come back at the start, at the space and inside the second word: an empty
    // attribute string over characters 0 to 7.
    box->setText("100 200");
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(box)->textInterface();
    for (int offset : {0, 3, 6}) {
      int from = -9, to = -9;
      QCOMPARE(reading->attributes(offset, &from, &to), QString());
      QCOMPARE(from, 0);
      QCOMPARE(to, 7);
    }
  }

  // The caret, the selection and where each character is on the screen, as
  // a screen reader's review and a braille display use them.
  void boxCaretSelectionAndCharacters() {
    auto* box = Control<QLineEdit>(form_.get(), "txtTickets");
    box->setText("100 200");
    box->setFocus();
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(box)->textInterface();
    int from = -9, to = -9;

    QCOMPARE(reading->selectionCount(), 0);
    // Characters 4 to 7 of "100 200" are "200". Removing selection 0 must leave the box with
    // nothing selected.
    reading->setSelection(0, 4, 7);
    QCOMPARE(box->selectedText(), QString("200"));
    QCOMPARE(reading->selectionCount(), 1);
    reading->selection(0, &from, &to);
    QCOMPARE(from, 4);
    QCOMPARE(to, 7);
    reading->removeSelection(0);
    QVERIFY(!box->hasSelectedText());

    reading->setCursorPosition(2);
    QCOMPARE(reading->cursorPosition(), 2);
    QCOMPARE(reading->text(4, 7), QString("200"));
    QCOMPARE(reading->characterCount(), 7);

    const QRect box_on_screen(box->mapToGlobal(QPoint(0, 0)), box->size());
    QRect previous;
    for (int offset = 0; offset < 7; ++offset) {
      // Each character's rectangle must lie inside the box on screen and start right after the
      // previous one, so they run left to right without gaps.
      const QRect character = reading->characterRect(offset);
      QVERIFY2(box_on_screen.contains(character), qPrintable(QString::number(offset)));
      if (offset > 0) QCOMPARE(character.left(), previous.right() + 1);
      QCOMPARE(
          reading->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)),
          offset);
      previous = character;
    }
    // Offset 7 lies past the last character and must give an empty rectangle.
    QCOMPARE(reading->characterRect(7), QRect());
  }

  void veryLongTextIsKept() {
    // 100,000 characters, well past QLineEdit's default limit of 32767, must be kept in full.
    const QString text(100'000, QChar('7'));
    auto* box = Control<QLineEdit>(form_.get(), "txtClothing");
    box->setText(text);
    QCOMPARE(box->text().size(), text.size());
  }
};

// Creates the application object and runs every private slot of Form1TestÂ in order, with init and
// cleanup around each.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
