#!/usr/bin/env bash
# Installs what is missing, builds Velmora with its tests and runs every test on the offscreen
# platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run screen desktop test
bash scripts/build.sh
bash scripts/start-printer.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
