#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and starts it. Without a
# display it runs on a virtual X screen, which is only useful for trying the build.
set -euo pipefail
cd "$(dirname "$0")/.."

display=no
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    display=yes
fi
if [ $display = yes ]; then
    bash scripts/install-deps.sh run
else
    bash scripts/install-deps.sh run screen
fi
bash scripts/build.sh velmora

if [ $display = yes ]; then
    exec build/src/app/velmora
fi
echo "No display found: starting Velmora on a virtual X screen." >&2
exec xvfb-run -a build/src/app/velmora
