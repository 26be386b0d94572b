// The picture replayed from the paint commands recorded at build time,
// against Qt SVG's own drawing of the same file, at the scales desktops
// give a window: the program no longer carries Qt SVG, so this is what
// keeps the recording and the drawing it stands for the same, pixel for
// pixel, wherever the window is scaled.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

#include "driver_pixels.h"
#include "form1_driver.h"
#include "ui/dancing_couple.h"
#include "ui/decorative_picture.h"

namespace {

// The drawing's own size, in pixels, as its file declares it.
constexpr QSize kSize(155, 191);

// How far two images of the same size are apart: the pixels that differ
// and the largest difference in any one channel.
struct Difference {
  int pixels = 0;
  int largest = 0;
};

Difference Compare(const QImage& a, const QImage& b) {
  Difference difference;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (p == q) continue;
      ++difference.pixels;
      difference.largest = std::max({difference.largest, std::abs(qRed(p) - qRed(q)),
                                     std::abs(qGreen(p) - qGreen(q)),
                                     std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return difference;
}

}  // namespace

class DecorativePictureTest : public QObject {
  Q_OBJECT

 private slots:
  // 1x is where the window copies the pixels made at build time instead;
  // the recording must match there as well, or those pixels and the
  // replay would part on a screen that changes scale.
  void replayIsQtSvgsDrawing_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.25x") << 1.25;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
  }
  void replayIsQtSvgsDrawing() {
    QFETCH(qreal, ratio);
    const QRectF area(QPointF(0, 0), kSize);
    QSvgRenderer drawing(QStringLiteral(":/expected/dancing_couple.svg"));
    QVERIFY(drawing.isValid());
    QCOMPARE(drawing.defaultSize(), kSize);
    const QImage expected = DrawnOnWhite(kSize, ratio, [&](QPainter* painter) {
      tovrin::ui::DrawDancingCouple(painter, &drawing, area);
    });
    const QImage replayed = DrawnOnWhite(kSize, ratio, [&](QPainter* painter) {
      tovrin::ui::ReplayDancingCouple(painter, area);
    });
    QCOMPARE(replayed.size(), expected.size());
    const Difference difference = Compare(replayed, expected);
    QVERIFY2(difference.pixels == 0,
             qPrintable(QString("%1 of %2 pixels differ, by up to %3 in a channel")
                            .arg(difference.pixels)
                            .arg(expected.width() * expected.height())
                            .arg(difference.largest)));
  }

  // The replay is the drawing and not a blank, scaled to the area it is
  // given wherever that lies: it covers the whole area with the couple on
  // black and draws nothing outside it. The ground around is a green the
  // drawing has nowhere.
  void replayFillsItsAreaAlone() {
    static constexpr QRgb ground = qRgb(0, 255, 0);
    QImage image(QSize(160, 180) * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(ground);
    {
      QPainter painter(&image);
      tovrin::ui::ReplayDancingCouple(&painter, QRectF(10, 20, 100, 120));
    }
    const QRect inside(20, 40, 200, 240);
    const auto is_ground = [](QRgb p) { return p == ground; };
    const auto coloured = [](QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) >= 48; };
    QCOMPARE(CountPixels(image, inside, is_ground), 0);
    QVERIFY(CountPixels(image, inside, coloured) > inside.width() * inside.height() / 6);
    QCOMPARE(CountPixels(image, is_ground),
             image.width() * image.height() - inside.width() * inside.height());
  }
};

TOVRIN_WINDOW_TEST_MAIN(DecorativePictureTest)
#include "decorative_picture_test.moc"
