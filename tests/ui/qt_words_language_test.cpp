// Qt's own words in the window (a box's context menu, a message box's
// buttons) follow the language the window chose from the desktop's UI
// languages, not the system locale: a German window on a French system has
// a German menu, not a French one. Qt reads the desktop's languages once,
// when it starts, so each row starts the program's set-up anew in a child
// process with the row's environment; the child says what it shows, and
// the row compares.
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <clocale>
#include <cstdio>

#include "form1_driver.h"

namespace {

constexpr char kChildFlag[] = "--say-the-words";

// What the child shows: the window's own word for Calculate, then Qt's:
// the first and last of a box's context menu (without the shortcut Qt may
// add after a tab), then two of a message box's buttons.
int SayTheWords(int argc, char* argv[]) {
  tovrin::ui::PrepareApplication();
  QApplication app(argc, argv);
  // The locale named must exist, or the row would test the C locale.
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::printf("missing locale\n");
    return 0;
  }
  tovrin::ui::SetUpApplication();
  Form1 form;
  auto* box = Control<QLineEdit>(&form, QStringLiteral("txtTransportation"));
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  const QList<QAction*> actions = menu->actions();
  const auto word = [](const QAction* action) {
    return action->text().section('\t', 0, 0);
  };
  QMessageBox message_box(QMessageBox::Warning, QString(), QString(),
                          QMessageBox::Cancel | QMessageBox::Close);
  const QStringList words{
      Control<QPushButton>(&form, QStringLiteral("cmdCalculate"))->text(),
      word(actions.constFirst()), word(actions.constLast()),
      message_box.button(QMessageBox::Cancel)->text(),
      message_box.button(QMessageBox::Close)->text()};
  std::printf("%s\n", qPrintable(words.join(QLatin1Char('|'))));
  return 0;
}

}  // namespace

class QtWordsLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void qtWordsFollowTheWindowsLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("words");
    const QString german =
        QString::fromUtf8("&Berechnen|&Rückgängig|Alles auswählen|Abbrechen|Schließen");
    const QString english = QStringLiteral("&Calculate|&Undo|Select All|Cancel|Close");
    QTest::newRow("German chosen over a French locale")
        << QStringList{"LANGUAGE=de", "LANG=fr_FR.UTF-8"} << german;
    QTest::newRow("Swedish first, which the window does not speak, then German")
        << QStringList{"LANGUAGE=sv:de", "LANG=sv_SE.UTF-8"} << german;
    QTest::newRow("the C locale") << QStringList{"LC_ALL=C"} << english;
    QTest::newRow("English chosen over a German locale")
        << QStringList{"LANGUAGE=en", "LANG=de_DE.UTF-8"} << english;
    // Chinese by its script: Hong Kong and Macao write Traditional, as
    // Taiwan does; Singapore Simplified, as China does.
    const QString traditional = QString::fromUtf8("計算(&C)|復原(&U)|全部選擇|取消|關閉");
    const QString simplified = QString::fromUtf8("计算(&C)|撤消(&U)|全选|取消|关闭");
    QTest::newRow("Chinese of Taiwan over a French locale")
        << QStringList{"LANGUAGE=zh_TW", "LANG=fr_FR.UTF-8"} << traditional;
    QTest::newRow("Chinese of Hong Kong over a French locale")
        << QStringList{"LANGUAGE=zh_HK", "LANG=fr_FR.UTF-8"} << traditional;
    QTest::newRow("Chinese of Macao over a French locale")
        << QStringList{"LANGUAGE=zh_MO", "LANG=fr_FR.UTF-8"} << traditional;
    QTest::newRow("Chinese of Singapore over a French locale")
        << QStringList{"LANGUAGE=zh_SG", "LANG=fr_FR.UTF-8"} << simplified;
    QTest::newRow("a French locale alone")
        << QStringList{"LANG=fr_FR.UTF-8"}
        << QString::fromUtf8("&Calculer|&Annuler|Tout sélectionner|Annuler|Fermer");
  }
  void qtWordsFollowTheWindowsLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, words);
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
      settings.remove(QLatin1String(name));
    for (const QString& setting : environment)
      settings.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess child;
    child.setProcessEnvironment(settings);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildFlag)});
    QVERIFY2(child.waitForFinished(60000), "the child did not finish");
    QCOMPARE(child.exitCode(), 0);
    const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QVERIFY2(
        said != QLatin1String("missing locale"),
        qPrintable(environment.join(' ') + ": generate that locale (tests/locales.txt)"));
    QCOMPARE(said, words);
  }
};

int main(int argc, char* argv[]) {
  if (argc > 1 && QByteArray(argv[1]) == kChildFlag) return SayTheWords(argc, argv);
  QCoreApplication app(argc, argv);
  QtWordsLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "qt_words_language_test.moc"
