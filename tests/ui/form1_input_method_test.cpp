// Typing through an input method, as Chinese, Japanese and Korean readers
// type: IBus on a private daemon of the test's own
// (tests/harness/private-input-method.sh), with the Intelligent Pinyin
// engine or with Hangul, whichever that daemon was started with. Every key goes to the
// engine first and comes back, over D-Bus, as a key or as committed text, so
// digits must still reach the boxes and count, a composition must land in
// the box as the text it composed, and the Enter that ends a composition
// must not press Calculate.
#include <algorithm>

#include "driver_x_keys.h"
#include "form1_driver.h"

namespace {

// Keys typed at the X server into the window, one after another, `pace`
// milliseconds apart: 30 as a person types, 0 as fast as the driver sends
// them. The engine answers on its own time, and Qt may see a key's release
// before the engine has handed back its press, so the caller waits for what
// the keys should have done, not for the keys.
bool TypeOnServer(QWidget* form, const QString& keys, int pace = 30) {
  return QTest::qWaitForWindowActive(form) &&
         Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                             QString::number(pace)} +
                 keys.split(QLatin1Char(' ')));
}

// Twenty-two digits and a point, no digit beside its like, so that any two
// keys swapped show in the box.
const char* const kLongAmountKeys = "5 0 8 1 period 9 2 7 3 6 4 0 1 8 5 2 9 3 7 4 6 0 8";
const char* const kLongAmount = "5081.927364018529374608";

// Whether the text is Chinese characters only, as a pinyin composition
// commits them.
bool IsHan(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.script() == QChar::Script_Han;
  });
}

}  // namespace

// What both engines' tests share: the boxes, and one row of typing through
// the engine into a box, then Alt+C.
class InputMethodTest : public WindowTest {
 protected:
  EntryBox* Box(const QString& name) const {
    return Control<EntryBox>(form_.get(), name);
  }

  // The row's keys (and a 7 after them) typed into Clothing; the row's text
  // lands there, nothing is calculated until Alt+C, which gives the row's
  // total and marks the box where part of it did not count.
  void TypeThenCalculate() {
    QFETCH(int, pace);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, total);
    QFETCH(bool, marked);
    Box("txtClothing")->setFocus();
    QVERIFY(TypeOnServer(form_.get(), keys + " 7", pace));
    // The keys reach the box in the order typed, so once the 7 typed last
    // is in the box, every key before it has been dealt with.
    QTRY_COMPARE_WITH_TIMEOUT(Box("txtClothing")->text(), text + "7", 10000);
    QCOMPARE(Total(), QString());
    QCOMPARE(Focused(), QString("txtClothing"));

    QVERIFY(TypeOnServer(form_.get(), "alt+c"));
    total.replace(QLatin1Char('.'), Separator());
    QTRY_COMPARE_WITH_TIMEOUT(Total(), total, 10000);
    QCOMPARE(IsMarked(Box("txtClothing")), marked);
    QTRY_COMPARE_WITH_TIMEOUT(Focused(), QString("cmdReset"), 10000);
  }
};

class Form1InputMethodTest : public InputMethodTest {
  Q_OBJECT

 private slots:
  void typingReachesTheBox_data() {
    QTest::addColumn<int>("pace");  // milliseconds between keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");   // the box's text once the engine has answered
    QTest::addColumn<QString>("total");  // after Alt+C
    QTest::addColumn<bool>("marked");    // part of the text did not count
    // Pinyin has no composition for digits: they go straight through.
    QTest::newRow("digits and the point pass straight through") << 30 << "3 0 period 5"
                                                                << "30.5"
                                                                << "30.57" << false;
    // Typed faster than the engine answers, on a busy machine too, a long
    // amount lands digit for digit as typed: a digit that overtook another
    // would change the amount with nothing marked.
    QTest::newRow("a long amount typed fast keeps its order")
        << 0 << kLongAmountKeys << kLongAmount << "5081.927" << false;
    // Enter ends a composition by committing its letters as typed. It is
    // the engine's key then, so nothing is calculated.
    QTest::newRow("Enter commits a composition's letters and does not calculate")
        << 30 << "3 0 s a n Return"
        << "30san"
        << "30" << true;
  }
  void typingReachesTheBox() { TypeThenCalculate(); }

  // Space picks the engine's first candidate, committed as Chinese
  // characters; they are not an amount, so they count as nothing and are
  // marked, as any other text is.
  void aCompositionCommitsItsCharacters() {
    Box("txtTickets")->setFocus();
    QVERIFY(TypeOnServer(form_.get(), "s a n space"));
    QTRY_VERIFY_WITH_TIMEOUT(IsHan(Box("txtTickets")->text()), 10000);
    QVERIFY(TypeOnServer(form_.get(), "alt+c"));
    QTRY_COMPARE_WITH_TIMEOUT(Total(), QString("0"), 10000);
    QVERIFY(IsMarked(Box("txtTickets")));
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

// Korean through the Hangul engine, on the two-set (dubeolsik) keyboard,
// where the US keys g, k, s type the letters of 한 and k after them moves the
// s's letter to start the next syllable: 하나. The engine starts in Latin
// mode; Shift+Space, its switch key, turns Hangul on for the whole input
// context, which Qt keeps for the application, so it is pressed once.
class Form1HangulTest : public InputMethodTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    StartWindow();
    Box("txtTickets")->setFocus();
    QVERIFY(TypeOnServer(form_.get(), "shift+space g k s 7"));
    // In Latin mode the letters would come through as typed.
    QTRY_COMPARE_WITH_TIMEOUT(Box("txtTickets")->text(), QString::fromUtf8("한7"), 10000);
    form_.reset();
  }

  void typingReachesTheBox_data() {
    QTest::addColumn<int>("pace");  // milliseconds between keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");   // the box's text once the engine has answered
    QTest::addColumn<QString>("total");  // after Alt+C
    QTest::addColumn<bool>("marked");    // part of the text did not count
    // A digit is no Hangul letter: it goes straight through, in order
    // however fast it comes.
    QTest::newRow("digits and the point pass straight through") << 30 << "3 0 period 5"
                                                                << "30.5"
                                                                << "30.57" << false;
    QTest::newRow("a long amount typed fast keeps its order")
        << 0 << kLongAmountKeys << kLongAmount << "5081.927" << false;
    // The amount counts; the word after it lands as the syllables it
    // composed (the 7 typed last ends the second one) and is marked.
    QTest::newRow("an amount, then a word")
        << 30 << "4 0 space g k s r m f" << QString::fromUtf8("40 한글") << "40" << true;
    // A digit typed after letters ends their syllable and is typed itself.
    QTest::newRow("a digit ends a syllable")
        << 30 << "g k s 4" << QString::fromUtf8("한4") << "0" << true;
    // Enter ends the syllable being composed and then reaches the box,
    // where it runs no command: nothing is calculated.
    QTest::newRow("Enter commits a composition and does not calculate")
        << 30 << "3 0 g k s k Return" << QString::fromUtf8("30하나") << "30" << true;
  }
  void typingReachesTheBox() { TypeThenCalculate(); }
};

int main(int argc, char* argv[]) {
  tovrin::ui::PrepareApplication();
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  tovrin::ui::SetUpApplication();
  QTEST_SET_MAIN_SOURCE_PATH
  // The engine the private daemon was started with decides what is typed.
  if (qEnvironmentVariable("TOVRIN_INPUT_ENGINE") == QLatin1String("hangul")) {
    Form1HangulTest test;
    return QTest::qExec(&test, argc, argv);
  }
  Form1InputMethodTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "form1_input_method_test.moc"
