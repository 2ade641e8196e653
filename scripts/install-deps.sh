#!/usr/bin/env bash
# Installs the Debian 12 packages of the named groups that are missing (all groups when none is
# named), as root or through sudo. Recommends are not installed, so every package is listed.
#   run      building and running the program
#   screen   a virtual X screen, for running without a display and for the tests that need X
#   desktop  the desktop's own tools: checking desktop entries, building the MIME database
#   test     what the tests need beyond building
#   package  building and checking the Debian package
#   fuzz     the libFuzzer targets
#   bench    the benchmarks
set -euo pipefail

declare -A groups=(
    # lupdate and lrelease with their CMake functions, which compile the translations into the
    # program; Qt's own texts (buttons, file dialogs) in the languages the program speaks
    [run]="cmake ninja-build g++ qt6-base-dev qt6-svg-dev fonts-dejavu-core
           qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
    [screen]="xvfb xauth"
    [desktop]="desktop-file-utils shared-mime-info"
    # a print queue that writes PDF files and a reader for them; the system's code page tables,
    # which the reading-file test checks our own table against; for the links test over AT-SPI,
    # the accessibility bus, a session bus to find it and a client for both; the font the package
    # recommends for Chinese, in which the text-fit test runs too
    [test]="cups printer-driver-cups-pdf poppler-utils locales
            at-spi2-core dbus-daemon dbus-session-bus-common libglib2.0-bin fonts-noto-cjk"
    # dpkg-shlibdeps and dpkg-buildflags; file, with which CPack finds what to strip; xdotool
    # watches the installed program's window
    [package]="dpkg-dev file lintian appstream xdotool"
    [fuzz]="clang libclang-rt-14-dev"
    [bench]="libbenchmark-dev"
)
order=(run screen desktop test package fuzz bench)

chosen=("$@")
[ ${#chosen[@]} -eq 0 ] && chosen=("${order[@]}")

missing=()
for group in "${chosen[@]}"; do
    if [ -z "${groups[$group]+set}" ]; then
        echo "install-deps: no group '$group' (groups: ${order[*]})" >&2
        exit 2
    fi
    for package in ${groups[$group]}; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$package")
        fi
    done
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}" >&2
as_root="$(dirname "$0")/as-root.sh"
bash "$as_root" apt-get update -qq
bash "$as_root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
