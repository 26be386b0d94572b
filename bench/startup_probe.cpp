// Start-up probe: shows either the calculator's window, exactly as the
// program's main() does, or the least a Qt Widgets program can show (one
// button, one line edit, one label), and reports
//   first_paint_ns  CLOCK_REALTIME when the first frame has been painted
//   rss_kb          resident memory half a second later
// Built twice from this file (startup_form1, startup_bare); driven by
// bench/startup.sh. With --alt-c it then waits for Alt+C (sent by the
// script through the X server) and reports the time from the key reaching
// the program to the repainted total as alt_c_ns. With --first-frame it
// ends the process as soon as the first frame is out, so that
// bench/startup_instructions.sh counts start-up and nothing after it.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef PROBE_FORM1
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#endif

namespace {

long long RealtimeNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

enum class Mode { kStartup, kAltC, kFirstFrame };

class Probe : public QObject {
 public:
  Probe(QWidget* window, QWidget* total, Mode mode)
      : window_(window), total_(total), alt_c_(mode == Mode::kAltC),
        first_frame_only_(mode == Mode::kFirstFrame) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == window_ && !painted_) {
      painted_ = true;
      // Posted, so it runs once this paint has been flushed to the server.
      QTimer::singleShot(0, [this] {
        std::printf("first_paint_ns %lld\n", RealtimeNs());
        std::fflush(stdout);
        // Gone at once: tearing the window and Qt down is no part of
        // start-up, and would be counted with it otherwise.
        if (first_frame_only_) std::_Exit(0);
        QTimer::singleShot(500, [this] {
          std::printf("rss_kb %ld\n", ResidentKb());
          std::fflush(stdout);
          if (!alt_c_) QApplication::quit();
        });
      });
    }
    // A mnemonic is matched on the shortcut-override pass, before any
    // KeyPress is delivered, so that is where the key first shows.
    const bool is_key =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (alt_c_ && is_key && key_at_ == 0) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_C && key->modifiers() == Qt::AltModifier) key_at_ = MonotonicNs();
    }
    if (alt_c_ && key_at_ != 0 && watched == total_ && event->type() == QEvent::Paint) {
      QTimer::singleShot(0, [this] {
        std::printf("alt_c_ns %lld\n", MonotonicNs() - key_at_);
        std::fflush(stdout);
        QApplication::quit();
      });
      alt_c_ = false;
    }
    return false;
  }

 private:
  QWidget* window_;
  QWidget* total_;
  bool alt_c_;
  bool first_frame_only_;
  bool painted_ = false;
  long long key_at_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  const QByteArray option = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  const Mode mode = option == "--alt-c"         ? Mode::kAltC
                    : option == "--first-frame" ? Mode::kFirstFrame
                                                : Mode::kStartup;
#ifdef PROBE_FORM1
  using namespace tovrin::ui;
  FontConfigStart fonts;
  PrepareApplication();
#endif
  QApplication app(argc, argv);
#ifdef PROBE_FORM1
  SetUpApplication();
  fonts.Wait();
  Form1 window;
  QWidget* total = window.findChild<QWidget*>(QStringLiteral("lblTotalCost"));
#else
  QWidget window;
  window.resize(704, 601);
  auto* button = new QPushButton(QStringLiteral("&Calculate"), &window);
  button->move(160, 160);
  auto* edit = new QLineEdit(&window);
  edit->move(16, 24);
  auto* label = new QLabel(QStringLiteral("Total Cost"), &window);
  label->move(624, 80);
  QWidget* total = label;
#endif
  Probe probe(&window, total, mode);
  app.installEventFilter(&probe);
  window.show();
  return QApplication::exec();
}
