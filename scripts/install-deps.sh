#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Velmora need, when any is
# missing. Recommends are not installed, so every package is listed. Run as root (or via sudo).
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev
    # benchmarks (scripts/bench.sh)
    libbenchmark-dev
    # fuzzing with libFuzzer (scripts/fuzz.sh): clang and its runtime libraries
    clang libclang-rt-14-dev
    # a font for every widget
    fonts-dejavu-core
    # running on a virtual screen when there is no display, screenshots
    xvfb xauth xdotool
    # checking the Debian package and its desktop integration
    desktop-file-utils appstream file dpkg-dev
    # the reading-file type test: the desktop's MIME database is built as on an installed system
    shared-mime-info
    # the links test over AT-SPI: the accessibility bus, a session bus to find it, a client for both
    at-spi2-core dbus-daemon dbus-session-bus-common libglib2.0-bin
    # the printing test: a real print queue that writes PDF files, and a reader for them
    cups printer-driver-cups-pdf poppler-utils
    # the system's code page tables, which the reading-file test checks our own table against
    locales
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Installing ${missing[*]} needs root: run this script with sudo." >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
