// The Windows icon file as Windows and Qt read it: one image per size the
// build asked for, each square at its size, each the icon drawn at that size
// exactly as the window's own icon is drawn. No display.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<uchar>(bytes[at + i]);
  return value;
}

}  // namespace

class WindowsIconTest : public QObject {
  Q_OBJECT

 private slots:
  // What Windows reads before any image: an icon (type 1, not a cursor)
  // with one 32-bit entry per size, each pointing at a whole PNG. Qt's
  // reader is more forgiving than Windows here, so the header is read as
  // bytes.
  void headerIsAWindowsIconOfEachSize() {
    QFile file(QStringLiteral(TOVRIN_WINDOWS_ICON));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    const QStringList sizes = QStringLiteral(TOVRIN_WINDOWS_ICON_SIZES).split(u' ');
    QVERIFY(ico.size() >= 6 + 16 * sizes.size());
    QCOMPARE(LittleEndian(ico, 0, 2), 0u);  // reserved
    QCOMPARE(LittleEndian(ico, 2, 2), 1u);  // an icon
    QCOMPARE(LittleEndian(ico, 4, 2), quint32(sizes.size()));
    for (qsizetype i = 0; i < sizes.size(); ++i) {
      const qsizetype entry = 6 + 16 * i;
      const quint32 side = sizes[i].toUInt() == 256 ? 0 : sizes[i].toUInt();
      QCOMPARE(LittleEndian(ico, entry, 1), side);      // width
      QCOMPARE(LittleEndian(ico, entry + 1, 1), side);  // height
      QCOMPARE(LittleEndian(ico, entry + 4, 2), 1u);    // colour planes
      QCOMPARE(LittleEndian(ico, entry + 6, 2), 32u);   // bits per pixel
      const quint32 length = LittleEndian(ico, entry + 8, 4);
      const quint32 offset = LittleEndian(ico, entry + 12, 4);
      QVERIFY(offset + length <= quint32(ico.size()));
      QVERIFY(ico.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
    }
  }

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
