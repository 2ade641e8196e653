#!/usr/bin/env bash
# Builds the Debian package from ./build, checks what it holds, validates the desktop entry and
# the AppStream metadata, installs it and starts the installed program once to its main window.
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=$(sed -n 's/^VELMORA_APP_ID:STRING=//p' build/CMakeCache.txt)
(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/velmora_*.deb | head -n 1)

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in ./usr/bin/velmora \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/mime/packages/$app_id.xml \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    ./usr/share/icons/hicolor/48x48/apps/$app_id.png \
    ./usr/share/icons/hicolor/128x128/apps/$app_id.png \
    ./usr/share/icons/hicolor/256x256/apps/$app_id.png; do
    if ! grep -qx "$expected" <<<"$contents"; then
        echo "package check: $expected is missing from $deb" >&2
        exit 1
    fi
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "package check: no Qt dependency" >&2; exit 1; }

desktop-file-validate "build/packaging/$app_id.desktop"
appstreamcli validate --no-net "build/packaging/$app_id.metainfo.xml" >/dev/null

dpkg -i "$deb" >/dev/null

# Start the installed program with its own empty settings and runtime folders.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
export XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"

# On a virtual X screen the main window must appear with its caption.
Xvfb :97 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=:97 QT_QPA_PLATFORM=xcb /usr/bin/velmora &
program=$!
if ! DISPLAY=:97 timeout 20 xdotool search --sync --name "^Velmora v1.75$" >/dev/null; then
    echo "package check: the installed program showed no main window" >&2
    kill "$program" "$xvfb" 2>/dev/null || true
    exit 1
fi
kill "$program" "$xvfb" 2>/dev/null || true
wait "$program" 2>/dev/null || true

# On the offscreen platform it must start and keep running until it is told to stop.
QT_QPA_PLATFORM=offscreen /usr/bin/velmora &
program=$!
sleep 3
if ! kill -0 "$program" 2>/dev/null; then
    echo "package check: the installed program ended on its own on the offscreen platform" >&2
    exit 1
fi
kill "$program"
wait "$program" 2>/dev/null || true
echo "package check: $deb installs and starts"
