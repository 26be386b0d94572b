// Build-time tool: draws an SVG with Qt SVG and writes the pixels, or the
// paint commands, out as C++ arrays, so that the program shows the drawing
// without Qt SVG and without drawing it from the SVG at every start.
//   svg_pixels icon ICON.svg OUTPUT.inc SIZE...
//     The window icon at each size, for ui/window_icon.cpp: drawn exactly as
//     Qt's own SVG icon engine would draw it for the window at run time
//     (antialiased, onto a transparent square); straight (not
//     premultiplied) 0xAARRGGBB.
//   svg_pixels picture DRAWING.svg OUTPUT.inc
//     The dancing couple at its own size, for ui/decorative_picture.cpp, as
//     the window shows it at one device pixel per pixel (DrawDancingCouple);
//     opaque 0xffRRGGBB, rows top to bottom.
//   svg_pixels ico ICON.svg OUTPUT.ico SIZE...
//     The icon for Windows (the .exe's and the window's there): one
//     Windows icon file with the icon drawn at each size as the window icon
//     is, each stored as PNG, which Windows reads at every size since Vista.
//   svg_pixels png ICON.svg OUTPUT.png SIZE [BACKGROUND]
//     The icon at SIZE pixels square as a PNG file, drawn as the window icon
//     is; on BACKGROUND (a colour such as #000000) where given, so that no
//     pixel is transparent, else on a transparent square. The page's icons.
//   svg_pixels maskable DRAWING.svg OUTPUT.png SIZE
//     The dancing couple as an icon that a phone may cut to any shape: on
//     its own black ground, which fills the square, with everything drawn
//     that is not black (the couple) inside the central circle of 80 % of the
//     side that every such shape keeps.
//   svg_pixels recording DRAWING.svg OUTPUT.inc
//     The same drawing recorded as Qt SVG paints it, into a QPicture at the
//     drawing's own size: the bytes (QPicture::data()) that
//     decorative_picture.cpp replays wherever the window is scaled, so that
//     the program draws the couple crisply at any scale without Qt SVG.
#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ui/dancing_couple.h"

namespace {

// "alignas(4) constexpr quint32 NAME[] = {...};" with the image's pixels.
QByteArray PixelArray(const QByteArray& name, const QImage& image) {
  QByteArray out = "alignas(4) constexpr quint32 " + name + "[] = {";
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
    out += "\n   ";
    for (int x = 0; x < image.width(); ++x)
      out += " 0x" + QByteArray::number(row[x], 16) + "u,";
  }
  return out + "\n};\n";
}

// The icon at `size` pixels square, as Qt's SVG icon engine draws it:
// antialiased, onto a transparent square; straight (not premultiplied) alpha.
QImage IconImage(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  image.convertTo(QImage::Format_ARGB32);
  return image;
}

// The sizes given on the command line; false, with a message, for one
// that is not a size (or too large for a Windows icon, for `most`).
bool Sizes(char* args[], int count, int most, QList<int>& sizes) {
  for (int i = 0; i < count; ++i) {
    const int size = std::atoi(args[i]);
    if (size <= 0 || size > most) {
      std::fprintf(stderr, "svg_pixels: bad size %s\n", args[i]);
      return false;
    }
    sizes.append(size);
  }
  return true;
}

bool Icon(QSvgRenderer& renderer, char* args[], int count, QByteArray& out) {
  QList<int> sizes;
  if (!Sizes(args, count, 4096, sizes)) return false;
  QByteArray table = "constexpr WindowIconImage kWindowIconImages[] = {\n";
  for (const int size : sizes) {
    const QImage image = IconImage(renderer, size);
    const QByteArray name = "kPixels" + QByteArray::number(size);
    out += PixelArray(name, image);
    table += "    {" + QByteArray::number(size) + ", " + name + "},\n";
  }
  out += table + "};\n";
  return true;
}

// A Windows icon file (ICO): a 6-byte header, then a 16-byte entry per
// image saying its size and where its bytes lie, then the images; every
// number little-endian. A width or height of 256 is written as 0.
bool Ico(QSvgRenderer& renderer, char* args[], int count, QByteArray& out) {
  QList<int> sizes;
  if (!Sizes(args, count, 256, sizes)) return false;
  QList<QByteArray> images;
  for (const int size : sizes) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!IconImage(renderer, size).save(&buffer, "PNG")) return false;
    images.append(png);
  }
  const auto put16 = [&out](quint32 v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
  };
  const auto put32 = [&put16](quint32 v) {
    put16(v & 0xffff);
    put16(v >> 16);
  };
  put16(0);  // reserved
  put16(1);  // an icon, not a cursor
  put16(static_cast<quint32>(images.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (qsizetype i = 0; i < images.size(); ++i) {
    const char side = static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]);
    out += side;  // width
    out += side;  // height
    out += '\0';  // no palette
    out += '\0';  // reserved
    put16(1);     // colour planes
    put16(32);    // bits per pixel
    put32(static_cast<quint32>(images[i].size()));
    put32(offset);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& png : images) out += png;
  return true;
}

bool Png(const QImage& image, QByteArray& out) {
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  // Quality 0: zlib's strongest compression.
  return image.save(&buffer, "PNG", 0);
}

bool IconPng(QSvgRenderer& renderer, char* args[], int count, QByteArray& out) {
  QList<int> sizes;
  if (count < 1 || count > 2 || !Sizes(args, 1, 4096, sizes)) return false;
  QImage image = IconImage(renderer, sizes[0]);
  if (count == 2) {
    const QColor background = QColor::fromString(QByteArrayView(args[1]));
    if (!background.isValid()) {
      std::fprintf(stderr, "svg_pixels: bad colour %s\n", args[1]);
      return false;
    }
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(background);
    QPainter(&opaque).drawImage(0, 0, image);
    image = opaque;
  }
  return Png(image, out);
}

// The drawing's part that is not black ground, in the drawing's own size.
QRectF VisiblePart(QSvgRenderer& renderer) {
  // Drawn larger, so that the edge is found to a fraction of a pixel.
  constexpr int kScale = 4;
  QImage image(renderer.defaultSize() * kScale, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    tovrin::ui::DrawDancingCouple(&painter, &renderer, QRectF(image.rect()));
  }
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qRed(row[x]) | qGreen(row[x]) | qBlue(row[x])) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) return {};
  return QRectF(QPointF(left, top) / kScale, QPointF(right + 1, bottom + 1) / kScale);
}

bool Maskable(QSvgRenderer& renderer, char* args[], int count, QByteArray& out) {
  QList<int> sizes;
  if (count != 1 || !Sizes(args, 1, 4096, sizes)) return false;
  const int size = sizes[0];
  const QRectF visible = VisiblePart(renderer);
  if (visible.isEmpty()) {
    std::fprintf(stderr, "svg_pixels: nothing but black ground to draw\n");
    return false;
  }
  // The visible part's corners on a circle a little inside the safe one
  // (radius 40 % of the side), which leaves room for the antialiased edge.
  const double radius = 0.4 * size - 2.0;
  const double halfDiagonal = std::hypot(visible.width(), visible.height()) / 2;
  const double scale = radius / halfDiagonal;
  const QPointF centre(size / 2.0, size / 2.0);
  const QRectF drawing(centre - visible.center() * scale,
                       QSizeF(renderer.defaultSize()) * scale);
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    tovrin::ui::DrawDancingCouple(&painter, &renderer, drawing);
  }
  return Png(image, out);
}

void Picture(QSvgRenderer& renderer, QByteArray& out) {
  QImage image(renderer.defaultSize(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    tovrin::ui::DrawDancingCouple(&painter, &renderer, QRectF(image.rect()));
  }
  out += "constexpr int kPictureWidth = " + QByteArray::number(image.width()) + ";\n";
  out += "constexpr int kPictureHeight = " + QByteArray::number(image.height()) + ";\n";
  out += PixelArray("kPicturePixels", image);
}

// "constexpr unsigned char kPictureRecording[] = {...};": the
// paint commands, in QPicture's own format (a QDataStream, big-endian
// whatever the host), so the bytes are the same on every machine and every
// build.
void Recording(QSvgRenderer& renderer, QByteArray& out) {
  QPicture recording;
  {
    QPainter painter(&recording);
    tovrin::ui::DrawDancingCouple(&painter, &renderer,
                                  QRectF(QPointF(0, 0), renderer.defaultSize()));
  }
  const QByteArray bytes(recording.data(), recording.size());
  out += "constexpr unsigned char kPictureRecording[] = {";
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (i % 16 == 0) out += "\n   ";
    out += " 0x" + QByteArray::number(static_cast<uchar>(bytes[i]), 16) + ",";
  }
  out += "\n};\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (!(((mode == "icon" || mode == "ico" || mode == "png" || mode == "maskable") &&
         argc >= 5) ||
        ((mode == "picture" || mode == "recording") && argc == 4))) {
    std::fprintf(stderr,
                 "usage: %s icon ICON.svg OUTPUT.inc SIZE...\n"
                 "       %s ico ICON.svg OUTPUT.ico SIZE...\n"
                 "       %s png ICON.svg OUTPUT.png SIZE [BACKGROUND]\n"
                 "       %s maskable DRAWING.svg OUTPUT.png SIZE\n"
                 "       %s picture DRAWING.svg OUTPUT.inc\n"
                 "       %s recording DRAWING.svg OUTPUT.inc\n",
                 argv[0], argv[0], argv[0], argv[0], argv[0], argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[2]);
    return 1;
  }

  QByteArray out;
  const bool binary = mode == "ico" || mode == "png" || mode == "maskable";
  if (!binary)
    out = "// Generated by svg_pixels from " +
          QFileInfo(QString::fromLocal8Bit(argv[2])).fileName().toUtf8() +
          "; do not edit.\n";
  if (mode == "ico") {
    if (!Ico(renderer, argv + 4, argc - 4, out)) return 2;
  } else if (mode == "png") {
    if (!IconPng(renderer, argv + 4, argc - 4, out)) return 2;
  } else if (mode == "maskable") {
    if (!Maskable(renderer, argv + 4, argc - 4, out)) return 2;
  } else if (mode == "icon") {
    if (!Icon(renderer, argv + 4, argc - 4, out)) return 2;
  } else if (mode == "picture") {
    Picture(renderer, out);
  } else {
    Recording(renderer, out);
  }

  QFile file(QString::fromLocal8Bit(argv[3]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
    return 1;
  }
  return 0;
}
