#!/usr/bin/env bash
# Installs what is missing, builds Velmora and runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
if [ -f scripts/start-printer.sh ]; then
    bash scripts/start-printer.sh
fi
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
