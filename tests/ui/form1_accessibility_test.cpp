// What a screen reader is told: names, roles, the total, and the text of
// the boxes by word, sentence, attribute run, caret and character.
#include <QAccessible>
#include <QLineEdit>
#include <QPoint>

#include "driver_x_keys.h"
#include "form1_driver.h"

class Form1AccessibilityTest : public WindowTest {
  Q_OBJECT

 private slots:
  void totalIsReadByScreenReaders() {
    TypeInto(form_.get(), "txtDinner", "60");
    QVERIFY(PressOnServer(form_.get(), "alt+c"));
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Control(form_.get(), "lblTotalCost"));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QString("60"));
    QCOMPARE(accessible->text(QAccessible::Description), QString("Total Cost"));
  }

  // After Calculate the focus is on Reset, which carries the total as its
  // accessible description, so a screen reader announcing Reset speaks the
  // total too (Orca: "Reset push button. Total Cost 175.5."). Reset clears
  // it, so no stale total is read.
  void screenReadersHearTheTotalOnReset() {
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
    QCOMPARE(reading->text(5, 2), QString());  // a range that ends before it starts
    QCOMPARE(reading->characterCount(), 7);

    const QRect box_on_screen(box->mapToGlobal(QPoint(0, 0)), box->size());
    QRect previous;
    for (int offset = 0; offset < 7; ++offset) {
      const QRect character = reading->characterRect(offset);
      QVERIFY2(box_on_screen.contains(character), qPrintable(QString::number(offset)));
      if (offset > 0) QCOMPARE(character.left(), previous.right() + 1);
      QCOMPARE(
          reading->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)),
          offset);
      previous = character;
    }
    QCOMPARE(reading->characterRect(7), QRect());
  }
};

TOVRIN_WINDOW_TEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
