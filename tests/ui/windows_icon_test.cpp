// The Windows icon file as Windows and Qt read it: one image per size the
// build asked for, each square at its size, each the icon drawn at that size
// exactly as the window's own icon is drawn. No display.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

class WindowsIconTest : public QObject {
  Q_OBJECT

 private slots:
  void eachSizeIsTheIconDrawnAtThatSize_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    const QStringList sizes = QStringLiteral(TOVRIN_WINDOWS_ICON_SIZES).split(u' ');
    for (int i = 0; i < sizes.size(); ++i)
      QTest::newRow(qPrintable(sizes[i] + " px")) << i << sizes[i].toInt();
  }
  void eachSizeIsTheIconDrawnAtThatSize() {
    QFETCH(int, index);
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(TOVRIN_WINDOWS_ICON), "ico");
    QCOMPARE(reader.imageCount(),
             int(QStringLiteral(TOVRIN_WINDOWS_ICON_SIZES).split(u' ').size()));
    QVERIFY(reader.jumpToImage(index));
    QImage read = reader.read();
    QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(read.size(), QSize(size, size));

    QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
      QPainter painter(&expected);
      QSvgRenderer(QStringLiteral(TOVRIN_ICON)).render(&painter);
    }
    expected.convertTo(QImage::Format_ARGB32);
    read.convertTo(QImage::Format_ARGB32);
    QCOMPARE(read, expected);
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  WindowsIconTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "windows_icon_test.moc"
