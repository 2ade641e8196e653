#!/usr/bin/env bash
# Draws the README's pictures of the windows from the real program into docs/screenshots:
# offscreen, with a fixed person (Mary Smith, female, 15 January 1970) and the en_US locale, and
# the details window once more in Chinese (zh_CN).
# Builds in ./build-screenshots unless BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build-screenshots}
out=docs/screenshots

# Verdana and MS Sans Serif resolve to DejaVu Sans on Linux; other fonts would change the pictures.
fonts=$(fc-list : family 2>/dev/null || true)
if ! grep -q "DejaVu Sans" <<<"$fonts"; then
    echo "screenshots.sh: the DejaVu fonts are missing (apt-get install fonts-dejavu-core)" >&2
    exit 1
fi
if ! grep -q "Noto Sans CJK SC" <<<"$fonts"; then
    echo "screenshots.sh: the Chinese font is missing (apt-get install fonts-noto-cjk)" >&2
    exit 1
fi

# The screenshot tool is built with the tests; only its own target is built here.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target velmora_screenshots >/dev/null

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime" \
    "$build/tools/screenshots/velmora_screenshots" "$out"
# The locale also tells the font system to draw the Chinese forms of the characters.
QT_QPA_PLATFORM=offscreen LC_ALL=zh_CN.UTF-8 XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime" \
    "$build/tools/screenshots/velmora_screenshots" "$runtime/zh_CN" zh_CN >/dev/null
cp "$runtime/zh_CN/details-elements-zh_CN.png" "$out/"
echo "$out/details-elements-zh_CN.png"
