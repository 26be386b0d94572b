// How a window test reaches the X server it runs on: natively, or as a
// Windows program under Wine, which draws each window in an X window of its
// own and starts host programs without handing back their output. One of
// driver_x_host_native.cpp and driver_x_host_wine.cpp is built, by the
// build's target; driver_x_keys.cpp is what uses them.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QWidget>
#include <optional>

// What xdotool wrote when it ended well; nullopt, with a warning saying why
// unless `quiet`, when it failed or took over 10 s.
std::optional<QByteArray> RunXdotool(const QStringList& arguments, bool quiet = false);

// The X window a top-level window is drawn in.
qulonglong XWindowOf(QWidget* form);
