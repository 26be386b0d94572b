// Typing through an input method, as Chinese and Japanese readers type:
// IBus with the Intelligent Pinyin engine, on a private daemon of the test's
// own (tools/private-input-method.sh). Every key goes to the engine first and
// comes back, over D-Bus, as a key or as committed text, so digits must still
// reach the boxes and count, a composition must land in the box as the text
// it composed, and the Enter that ends a composition must not press
// Calculate.
#include <algorithm>

#include "driver_x_keys.h"
#include "form1_driver.h"

namespace {

// Keys typed at the X server into the window, one after another, as a person
// types them. The engine answers on its own time, and Qt may see a key's
// release before the engine has handed back its press, so the caller waits
// for what the keys should have done, not for the keys.
bool TypeOnServer(QWidget* form, const QString& keys) {
  return QTest::qWaitForWindowActive(form) &&
         Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                             QStringLiteral("30")} +
                 keys.split(QLatin1Char(' ')));
}

// Whether the text is Chinese characters only, as a pinyin composition
// commits them.
bool IsHan(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.script() == QChar::Script_Han;
  });
}

}  // namespace

class Form1InputMethodTest : public WindowTest {
  Q_OBJECT

  EntryBox* Box(const QString& name) const {
    return Control<EntryBox>(form_.get(), name);
  }

 private slots:
  void typingReachesTheBox_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");   // the box's text once the engine has answered
    QTest::addColumn<QString>("total");  // after Alt+C
    QTest::addColumn<bool>("marked");    // part of the text did not count
    // Pinyin has no composition for digits: they go straight through.
    QTest::newRow("digits and the point pass straight through") << "3 0 period 5"
                                                                << "30.5"
                                                                << "30.57" << false;
    // Enter ends a composition by committing its letters as typed. It is
    // the engine's key then, so nothing is calculated.
    QTest::newRow("Enter commits a composition's letters and does not calculate")
        << "3 0 s a n Return"
        << "30san"
        << "30" << true;
  }
  void typingReachesTheBox() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, total);
    QFETCH(bool, marked);
    Box("txtClothing")->setFocus();
    QVERIFY(TypeOnServer(form_.get(), keys + " 7"));
    // The engine hands keys back in the order typed, so once the 7 typed
    // last is in the box, every key before it has been dealt with.
    QTRY_COMPARE_WITH_TIMEOUT(Box("txtClothing")->text(), text + "7", 10000);
    QCOMPARE(Total(), QString());
    QCOMPARE(Focused(), QString("txtClothing"));

    QVERIFY(TypeOnServer(form_.get(), "alt+c"));
    total.replace(QLatin1Char('.'), Separator());
    QTRY_COMPARE_WITH_TIMEOUT(Total(), total, 10000);
    QCOMPARE(Box("txtClothing")->IsMarked(), marked);
    QTRY_COMPARE_WITH_TIMEOUT(Focused(), QString("cmdReset"), 10000);
  }

  // Space picks the engine's first candidate, committed as Chinese
  // characters; they are not an amount, so they count as nothing and are
  // marked, as any other text is.
  void aCompositionCommitsItsCharacters() {
    Box("txtTickets")->setFocus();
    QVERIFY(TypeOnServer(form_.get(), "s a n space"));
    QTRY_VERIFY_WITH_TIMEOUT(IsHan(Box("txtTickets")->text()), 10000);
    QVERIFY(TypeOnServer(form_.get(), "alt+c"));
    QTRY_COMPARE_WITH_TIMEOUT(Total(), QString("0"), 10000);
    QVERIFY(Box("txtTickets")->IsMarked());
  }

  // Text committed by the engine is typing: after Reset it ends the offer
  // to take the Reset back, so Ctrl+Z is the box's own undo and never brings
  // the cleared evening back over what was just typed.
  void committedTextEndsTheOfferToTakeBackAReset() {
    TypeInto(form_.get(), "txtClothing", "150");
    QVERIFY(TypeOnServer(form_.get(), "alt+c"));
    QTRY_COMPARE_WITH_TIMEOUT(Total(), QString("150"), 10000);
    QVERIFY(TypeOnServer(form_.get(), "alt+r"));
    QTRY_COMPARE_WITH_TIMEOUT(Texts(), QStringList({"", "", "", "", ""}), 10000);
    Box("txtTransportation")->setFocus();
    QVERIFY(TypeOnServer(form_.get(), "s a n space"));
    QTRY_VERIFY_WITH_TIMEOUT(IsHan(Box("txtTransportation")->text()), 10000);

    // The box's undo takes the characters out; the 7 after it shows that
    // Ctrl+Z has been dealt with.
    QVERIFY(TypeOnServer(form_.get(), "ctrl+z 7"));
    QTRY_COMPARE_WITH_TIMEOUT(Box("txtTransportation")->text(), QString("7"), 10000);
    QCOMPARE(Box("txtClothing")->text(), QString());
    QCOMPARE(Total(), QString());
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1InputMethodTest)
#include "form1_input_method_test.moc"
