// The access keys with other keyboard layouts loaded alone, as a person
// whose keyboard has no Latin letters has them: Alt with the key that
// carries C, R or X on a US keyboard still calculates, resets and exits, and
// Alt chords still type nothing. Each row loads its layout on this test's
// private X server and types the keys by their place.
#include <QLineEdit>
#include <QLocale>
#include <QProcess>

#include "driver_x_keys.h"
#include "form1_driver.h"

namespace {

// The X key codes of the keys that carry 1, 3, 5, 0 and the comma on a US
// keyboard.
constexpr int kKey1 = 10;
constexpr int kKey3 = 12;
constexpr int kKey5 = 14;
constexpr int kKey0 = 19;
constexpr int kKeyComma = 59;

bool SetLayout(const QString& layout, const QString& variant = {}) {
  QStringList arguments{QStringLiteral("-layout"), layout};
  if (!variant.isEmpty()) arguments << QStringLiteral("-variant") << variant;
  return QProcess::execute(QStringLiteral("setxkbmap"), arguments) == 0;
}

}  // namespace

class Form1KeyboardLayoutsTest : public WindowTest {
  Q_OBJECT

 private slots:
  // Every test's own window closed, then the US layout and the regional
  // settings back for the next.
  void cleanup() {
    WindowTest::cleanup();
    SetLayout(QStringLiteral("us"));
    QLocale::setDefault(QLocale::system());
  }

  void englishAccessKeysByTheirPlace_data() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("Russian alone") << "ru";
    QTest::newRow("Greek alone") << "gr";
    QTest::newRow("Hebrew alone") << "il";
    QTest::newRow("Arabic alone") << "ara";
  }
  void englishAccessKeysByTheirPlace() {
    QFETCH(QString, layout);
    QVERIFY(SetLayout(layout));
    const QString c = KeysymOn(kKeyC), r = KeysymOn(kKeyR), x = KeysymOn(kKeyX);
    QVERIFY2(!c.isEmpty() && c != "c", qPrintable("the C key gives " + c));

    TypeInto(form_.get(), "txtTickets", "80");
    QVERIFY(PressOnServer(form_.get(), qPrintable("alt+" + c)));
    QCOMPARE(Total(), QString("80"));
    QCOMPARE(Focused(), QString("cmdReset"));
    // From a box too, and the chord types nothing there.
    Control(form_.get(), "txtTickets")->setFocus();
    QVERIFY(PressOnServer(form_.get(), qPrintable("alt+" + r)));
    QCOMPARE(Texts(), QStringList({"", "", "", "", ""}));
    QCOMPARE(Focused(), QString("txtTransportation"));
    QVERIFY(PressOnServer(form_.get(), qPrintable("alt+" + x)));
    QVERIFY(!form_->isVisible());
  }

  // The number row of these layouts types the digits of their own script;
  // what it types counts as the number it is.
  void numberRowDigitsCount_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Arabic with Eastern Arabic numerals")
        << "ara"
        << "digits" << QString::fromUtf8("\u0663\u0660");
    QTest::newRow("Persian") << "ir"
                             << "" << QString::fromUtf8("\u06F3\u06F0");
  }
  void numberRowDigitsCount() {
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(QString, typed);
    QVERIFY(SetLayout(layout, variant));
    Control(form_.get(), "txtTickets")->setFocus();
    QVERIFY(PressOnServer(form_.get(), qPrintable(KeysymOn(kKey3))));
    QVERIFY(PressOnServer(form_.get(), qPrintable(KeysymOn(kKey0))));
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtTickets")->text(), typed);
    QVERIFY(PressOnServer(form_.get(), qPrintable("alt+" + KeysymOn(kKeyC))));
    QCOMPARE(Total(), QString("30"));
    // Read whole: no mark says that part of it did not count.
    QCOMPARE(Control(form_.get(), "txtTickets")->accessibleDescription(), QString());
  }

  // The decimal separator as its own keyboard types it, on a desktop whose
  // regional settings write it: the comma key of a German keyboard, and
  // Shift with 3 on the Persian number row, which types U+066B ARABIC
  // DECIMAL SEPARATOR. It is a decimal mark: the box is read whole.
  void separatorKeyTypesADecimalMark_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("separatorChord");  // {key} is the symbol on the key
    QTest::addColumn<int>("separatorKey");
    QTest::addColumn<QString>("typed");
    QTest::newRow("German") << "de" << "de_DE" << "{key}" << kKeyComma << "150,5";
    QTest::newRow("Persian") << "ir" << "fa_IR" << "shift+{key}" << kKey3
                             << QString::fromUtf8("\u06F1\u06F5\u06F0\u066B\u06F5");
  }
  void separatorKeyTypesADecimalMark() {
    QFETCH(QString, layout);
    QFETCH(QString, desktop);
    QFETCH(QString, separatorChord);
    QFETCH(int, separatorKey);
    QFETCH(QString, typed);
    QVERIFY(SetLayout(layout));
    // The window takes its separator when it is made.
    QLocale::setDefault(QLocale(desktop));
    StartWindow();
    Control(form_.get(), "txtTickets")->setFocus();
    const QString separator = QString(separatorChord).replace("{key}", KeysymOn(separatorKey));
    for (const QString& chord : {KeysymOn(kKey1), KeysymOn(kKey5), KeysymOn(kKey0), separator,
                                 KeysymOn(kKey5)}) {
      QVERIFY(PressOnServer(form_.get(), qPrintable(chord)));
    }
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtTickets")->text(), typed);
    QVERIFY(PressOnServer(form_.get(), qPrintable("alt+" + KeysymOn(kKeyC))));
    QCOMPARE(Total(), typed);  // 150.5, as the desktop writes it
    QCOMPARE(Control(form_.get(), "txtTickets")->accessibleDescription(), QString());
  }

  // Ctrl+Alt is AltGr on many keyboards: with a letter it types what the
  // layout has there, or nothing, as on a US layout, and never reaches an
  // English access key by the key's place. From a box, which may type it,
  // and from the picture, which passes every key on to the window.
  void ctrlAltIsNoAccessKey_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("keycode");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Russian, the C key, from the picture") << "ru" << kKeyC << "Picture1";
    QTest::newRow("Russian, the R key, from the picture") << "ru" << kKeyR << "Picture1";
    QTest::newRow("Russian, the X key, from the picture") << "ru" << kKeyX << "Picture1";
    QTest::newRow("Greek, the C key, from the picture") << "gr" << kKeyC << "Picture1";
    QTest::newRow("Russian, the C key, from a box") << "ru" << kKeyC << "txtTickets";
    QTest::newRow("US, the C key, from the picture") << "us" << kKeyC << "Picture1";
  }
  void ctrlAltIsNoAccessKey() {
    QFETCH(QString, layout);
    QFETCH(int, keycode);
    QFETCH(QString, focus);
    QVERIFY(SetLayout(layout));
    const QString key = KeysymOn(keycode);
    QVERIFY2(!key.isEmpty(), "the key's symbol could not be read");
    TypeInto(form_.get(), "txtTickets", "80");
    Control(form_.get(), focus)->setFocus();
    QVERIFY(PressOnServer(form_.get(), qPrintable("ctrl+alt+" + key)));
    // Not Exit, Calculate nor Reset.
    QVERIFY(form_->isVisible());
    QCOMPARE(Total(), QString());
    QCOMPARE(Focused(), focus);
    const QString tickets = Control<QLineEdit>(form_.get(), "txtTickets")->text();
    QVERIFY2(tickets == "80" || (focus == "txtTickets" && tickets.size() == 3 &&
                                 tickets.startsWith("80") && tickets.back().isLetter()),
             qPrintable("the box holds " + tickets));
    QCOMPARE(Texts(), QStringList({"", "", tickets, "", ""}));
  }

  // A letter key with Alt that is no access key types nothing either.
  void otherAltChordsTypeNothing() {
    QVERIFY(SetLayout(QStringLiteral("ru")));
    TypeInto(form_.get(), "txtFlowers", "12.5");
    QVERIFY(PressOnServer(form_.get(), qPrintable("alt+" + KeysymOn(40))));  // US "d"
    QCOMPARE(Control<QLineEdit>(form_.get(), "txtFlowers")->text(), QString("12.5"));
    QCOMPARE(Total(), QString());
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1KeyboardLayoutsTest)
#include "form1_keyboard_layouts_test.moc"
