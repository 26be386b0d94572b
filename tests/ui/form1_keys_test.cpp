// The keyboard and the mouse: typing, the three commands by every key that
// runs them, Tab and the focus, Alt chords, and any text a box can hold.
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "driver_x_keys.h"
#include "form1_controls.h"
#include "form1_driver.h"

class Form1KeysTest : public WindowTest {
  Q_OBJECT

 private slots:
  void focusPolicies() {
    QCOMPARE(Control(form_.get(), "lblTotalCost")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Control(form_.get(), "Picture1")->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(Control(form_.get(), "lblTotalCost"), Qt::LeftButton);
    QCOMPARE(Focused(), QString("cmdCalculate"));
  }

  void initialFocusIsCalculate() { QCOMPARE(Focused(), QString("cmdCalculate")); }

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
      Press(form_.get(), Qt::Key_Backtab, Qt::ShiftModifier);
      backward.prepend(Focused());
    }
    QCOMPARE(backward, kTabCycle);
  }

  void typingAndAltC() {
    const QStringList amounts = {"25", "150.50", "80", "45.25", "60"};
    for (int i = 0; i < kBoxes.size(); ++i) TypeInto(form_.get(), kBoxes[i], amounts[i]);
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("360.75"));
    QCOMPARE(Focused(), QString("cmdReset"));
    QCOMPARE(Texts(), amounts);
  }

  void lenientTextStaysAsTyped() {
    TypeInto(form_.get(), "txtTransportation", "$30");
    TypeInto(form_.get(), "txtClothing", "30 dollars");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), QString("30"));
    QCOMPARE(Texts(), QStringList({"$30", "30 dollars", "", "", ""}));
  }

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
    QTest::newRow("Alt+Enter on Calculate") << "cmdCalculate" << int(Qt::Key_Return) << int(Qt::AltModifier) << "" << "cmdCalculate";
    QTest::newRow("Alt+Enter on Reset") << "cmdReset" << int(Qt::Key_Return) << int(Qt::AltModifier) << "" << "cmdReset";
  }

  void keysOnFocusedButtons() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, total);
    QFETCH(QString, focusAfter);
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
    Control<QPushButton>(form_.get(), "cmdCalculate")->setFocus();
    QVERIFY(PressOnServer(form_.get(), "KP_Enter"));
    QCOMPARE(Total(), QString("0"));
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  void spaceRightAfterStartShowsZero() {
    Press(form_.get(), Qt::Key_Space);
    QCOMPARE(Total(), QString("0"));
    QCOMPARE(Focused(), QString("cmdReset"));
    // ...and a following Enter clears the window again.
    Press(form_.get(), Qt::Key_Return);
    QCOMPARE(Total(), QString(""));
    QCOMPARE(Focused(), QString("txtTransportation"));
  }

  void altRFromABoxResets() {
    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    TypeInto(form_.get(), "txtDinner", "60");
    QVERIFY(PressOnServer(form_.get(), "alt+r"));
    QCOMPARE(Texts(), QStringList({"", "", "", "", ""}));
    QCOMPARE(Total(), QString(""));
    QCOMPARE(Focused(), QString("txtTransportation"));
  }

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
    TypeInto(form_.get(), "txtFlowers", "45.25");
    Press(form_.get(), Qt::Key_Return);
    QCOMPARE(Total(), QString(""));
    QCOMPARE(Focused(), QString("txtFlowers"));
    QVERIFY(form_->isVisible());
  }

  void clickOnCalculate() {
    TypeInto(form_.get(), "txtTransportation", "19.99");
    TypeInto(form_.get(), "txtClothing", "5.01");
    QTest::mouseClick(Control(form_.get(), "cmdCalculate"), Qt::LeftButton);
    QCOMPARE(Total(), QString("25"));
    QCOMPARE(Focused(), QString("cmdReset"));
  }

  // Alt+F4 is the window manager's: it asks the window to close, as the
  // close box and the system menu do.
  void closeBoxEndsTheProgram() {
    if (!HasWindowManager()) QSKIP("the close box belongs to a window manager");
    TypeInto(form_.get(), "txtClothing", "150");
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    QTRY_VERIFY(!form_->isVisible());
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
    TypeInto(form_.get(), "txtFlowers", "12.5");
    QVERIFY(PressOnServer(form_.get(), qPrintable(chord)));
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtFlowers")->text(), QString("12.5"));
    QCOMPARE(Total(), total);
  }

  // Chords with a modifier that still edit a box. Where AltGr arrives as
  // Ctrl+Alt (Windows, some X11 keyboard options), the characters it types
  // must reach the box; editing keys with Alt keep their meaning.
  void chordsThatStillEditABox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    const int ctrl_alt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("AltGr as Ctrl+Alt types the euro sign") << int(Qt::Key_E) << ctrl_alt << QString::fromUtf8("\u20AC") << QString::fromUtf8("12.5 34\u20AC");
    QTest::newRow("AltGr as Ctrl+Alt types @") << int(Qt::Key_Q) << ctrl_alt << "@" << "12.5 34@";
    QTest::newRow("AltGr as Ctrl+Alt types l with stroke") << int(Qt::Key_L) << ctrl_alt << QString::fromUtf8("\u0142") << QString::fromUtf8("12.5 34\u0142");
#ifdef Q_OS_WIN
    // On Windows Alt+Backspace is Undo, as in Windows' own edit boxes: the
    // typing goes back.
    QTest::newRow("Alt+Backspace undoes") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << "\b" << "";
#else
    // Qt gives Alt+Backspace no meaning of its own on X11: a Backspace.
    QTest::newRow("Alt+Backspace edits") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << "\b" << "12.5 3";
#endif
  }
  void chordsThatStillEditABox() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    TypeInto(form_.get(), "txtFlowers", "12.5 34");
    QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtFlowers")->text(), after);
  }

  // 10 MB pasted into a box: one long number of digits and spaces. The
  // window must keep it whole, add it up and still answer the keyboard.
  // (QLineEdit lays out the whole line on every edit, so this takes seconds;
  // the times are logged, not asserted.)
  void tenMegabytePasteIsReadWhole() {
    QString pasted;
    pasted.reserve(10'000'000);
    pasted += "0.";
    while (pasted.size() < 10'000'000) pasted += "1234567 ";
    pasted += "e7";
    QApplication::clipboard()->setText(pasted);
    auto* box = Control<QLineEdit>(form_.get(), "txtDinner");
    box->setFocus();
    QElapsedTimer timer;
    timer.start();
    Press(form_.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), pasted.size());
    qInfo("paste took %lld ms", static_cast<long long>(timer.restart()));
    TypeInto(form_.get(), "txtTransportation", "1");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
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
    QTest::newRow("combining marks") << QString::fromUtf8("1\u0301 2\u0308") << "5";
    QTest::newRow("right-to-left") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 7") << "0";
    QTest::newRow("number then Hebrew") << QString::fromUtf8("7\u05E9") << "35";
    // Invisible marks, as copied text carries them, count for nothing.
    QTest::newRow("bidi marks") << QString::fromUtf8("\u200F3\u200E") << "15";
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F483 5") << "0";
    QTest::newRow("number then emoji") << QString::fromUtf8("5\U0001F57A") << "25";
    QTest::newRow("NUL inside") << QString("2") + QChar(0) + "9" << "10";
    // Digits of other scripts count, each number in one script.
    QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF11\uFF12") << "60";
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662") << "60";
    QTest::newRow("scripts mixed") << QString::fromUtf8("1\u0662") << "5";
  }

  void anyUnicodeInEveryBox() {
    QFETCH(QString, text);
    QFETCH(QString, total);
    QApplication::clipboard()->setText(text);
    for (const QString& name : kBoxes) {
      Control<QLineEdit>(form_.get(), name)->setFocus();
      Press(form_.get(), Qt::Key_V, Qt::ControlModifier);
    }
    const QStringList typed = Texts();
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QCOMPARE(Total(), total);
    QCOMPARE(Texts(), typed);
    for (const QString& box : typed) QVERIFY(!box.isEmpty());
  }

  void veryLongTextIsKept() {
    const QString text(100'000, QChar('7'));
    auto* box = Control<QLineEdit>(form_.get(), "txtClothing");
    box->setText(text);
    QCOMPARE(box->text().size(), text.size());
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1KeysTest)
#include "form1_keys_test.moc"
