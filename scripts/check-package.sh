#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as a distribution would: lintian
# down to its pedantic tags, the AppStream metadata with appstreamcli --pedantic, the desktop
# entry; any error or warning fails. Then installs the package, starts the installed program on
# a virtual X screen and offscreen, and removes it again. Names and the version come from the
# build, never from a copy here.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "package check: $*" >&2
    exit 1
}

bash scripts/install-deps.sh run screen desktop package
deb=$(bash scripts/package.sh)
facts=build-package/packaging/program-facts.txt
fact() { sed -n "s/^$1=//p" "$facts"; }
app_id=$(fact app_id)
caption=$(fact caption)
package=$(dpkg-deb -f "$deb" Package)
[ "$(dpkg-deb -f "$deb" Version)" = "$(fact version)" ] || fail "$deb is not version $(fact version)"

contents=$(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}')
program=$(grep -m 1 '^/usr/bin/[^/]\+$' <<<"$contents") || fail "$deb holds no program"
for expected in "$program" \
    "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" \
    "/usr/share/mime/packages/$app_id.xml" \
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "/usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "/usr/share/icons/hicolor/128x128/apps/$app_id.png" \
    "/usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    "/usr/share/man/man1/${program##*/}.1.gz" \
    "/usr/share/doc/$package/copyright" \
    "/usr/share/doc/$package/changelog.gz"; do
    grep -qx "$expected" <<<"$contents" || fail "$expected is missing from $deb"
done

# Every tag is shown; errors and warnings fail.
lintian --pedantic --info --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

# appstreamcli prints one line a finding: E: errors, W: warnings, I: infos, P: pedantic notes.
appstream=$(appstreamcli validate --pedantic --no-net "build-package/packaging/$app_id.metainfo.xml" 2>&1 || true)
echo "$appstream"
if grep -q '^[EW]:' <<<"$appstream" || ! grep -q 'Validation was successful' <<<"$appstream"; then
    fail "appstreamcli reports errors or warnings"
fi

desktop=$(desktop-file-validate "build-package/packaging/$app_id.desktop" 2>&1) || true
if [ -n "$desktop" ]; then
    echo "$desktop"
    fail "desktop-file-validate reports problems"
fi

# The installed program, with empty settings and runtime folders of its own; removed at the end.
home=$(mktemp -d)
trap 'rm -rf "$home"; bash scripts/as-root.sh dpkg --purge "$package" >/dev/null' EXIT
bash scripts/as-root.sh dpkg -i "$deb" >/dev/null
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
export XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"

# On a virtual X screen its main window must appear with the program's caption.
pattern="^$(sed 's/[][\.*^$]/\\&/g' <<<"$caption")\$"
if ! xvfb-run -a env PROGRAM="$program" PATTERN="$pattern" bash -c '
    QT_QPA_PLATFORM=xcb "$PROGRAM" &
    started=$!
    timeout 20 xdotool search --sync --name "$PATTERN" >/dev/null
    found=$?
    kill "$started" 2>/dev/null
    wait "$started" 2>/dev/null
    exit $found'; then
    fail "the installed program showed no window named \"$caption\""
fi

# On the offscreen platform it must start and keep running until it is told to stop.
QT_QPA_PLATFORM=offscreen "$program" &
started=$!
sleep 3
kill -0 "$started" 2>/dev/null || fail "the installed program ended on its own on the offscreen platform"
kill "$started"
wait "$started" 2>/dev/null || true
echo "package check: $deb is clean, installs and starts"
