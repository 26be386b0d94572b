#!/bin/sh
# Runs a window test on the desktop's display when there is one, otherwise on
# a private Xvfb server, so the tests also pass on a headless machine.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" "$@"
