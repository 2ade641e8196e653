#!/usr/bin/env bash
# Installs what is missing, builds and starts Velmora. Without a display it runs on a virtual
# screen, which is only useful for trying the build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/src/app/velmora
fi
echo "No display found: starting Velmora on a virtual X screen." >&2
exec xvfb-run -a build/src/app/velmora
