#!/usr/bin/env bash
# Links as a screen reader finds them, over AT-SPI itself: on a virtual X screen, with a session
# bus and an accessibility bus of the test's own, every link of the main window is a link with a
# Press action, and pressing it opens the address it describes (a stand-in browser records what
# it is given). The main window holds the first links the program makes, which a screen reader
# already asks about while they are being built.
# Usage: atspi_links.sh PROGRAM
set -euo pipefail
program=$1
if [ -z "${ATSPI_LINKS_BUS:-}" ]; then
    exec env ATSPI_LINKS_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "atspi_links: $*" >&2
    exit 1
}

Xvfb -displayfd 5 -nolisten tcp -screen 0 1024x768x24 5>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb gave no screen"
mkdir -p "$work/bus"
chmod 700 "$work/bus"
# Its socket in a folder of the test's own, not in the user's home.
XDG_RUNTIME_DIR="$work/bus" /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)

mkdir -p "$work/bin" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
bus=
for _ in $(seq 100); do
    bus=$(gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress 2>/dev/null |
        sed -n "s/^('\(.*\)',)$/\1/p") && [ -n "$bus" ] && break
    sleep 0.1
done
[ -n "$bus" ] || fail "no accessibility bus"

# A loaded machine answers slowly: each call may take its time, and a failed one is tried again.
call() { # object method [argument...]
    local object=$1 method=$2
    shift 2
    gdbus call --timeout 20 --address "$bus" -d "$app" -o "$object" -m "$method" "$@"
}
property() { # object name
    call "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$2" | sed -n "s/^(<['\"]\(.*\)['\"]>,)$/\1/p"
}
program_bus_name() { # the bus name under which the program reached the registry, if it has
    local name
    for name in $(gdbus call --timeout 20 --address "$bus" -d org.a11y.atspi.Registry \
        -o /org/a11y/atspi/accessible/root -m org.a11y.atspi.Accessible.GetChildren 2>/dev/null |
        grep -o "':[0-9.]*'" | tr -d "'"); do
        app=$name
        if [ "$(property /org/a11y/atspi/accessible/root Name 2>/dev/null)" = Velmora ]; then
            echo "$name"
            return
        fi
    done
}
app=
links=()
walk() { # object; fails when any call on the way fails, so that the walk is made again
    local role children child
    role=$(call "$1" org.a11y.atspi.Accessible.GetRoleName) || return 1
    [ "$role" = "('link',)" ] && links+=("$1")
    children=$(call "$1" org.a11y.atspi.Accessible.GetChildren) || return 1
    for child in $(grep -o "'/org/a11y/atspi/accessible/[0-9]*'" <<<"$children" | tr -d "'"); do
        walk "$child" || return 1
    done
}

# The main window's four links, each pressed once, must open exactly their own addresses.
expected=4
DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" \
    "$program" 2>/dev/null &
pids+=($!)
# The links appear once the window is up; a wrong count after 60 s fails.
deadline=$((SECONDS + 60))
while [ $SECONDS -lt $deadline ]; do
    app=$(program_bus_name)
    if [ -n "$app" ]; then
        links=()
        walk /org/a11y/atspi/accessible/root && [ ${#links[@]} -eq "$expected" ] && break
    fi
    sleep 0.2
done
[ ${#links[@]} -eq "$expected" ] || fail "${#links[@]} links found, not $expected"
addresses=()
for link in "${links[@]}"; do
    call "$link" org.a11y.atspi.Action.GetActions | grep -q "('Press'," ||
        fail "$(property "$link" Name) has no Press action"
    addresses+=("$(property "$link" Description)")
    [ "$(call "$link" org.a11y.atspi.Action.DoAction 0)" = "(true,)" ] ||
        fail "$(property "$link" Name) was not pressed"
done
for _ in $(seq 50); do
    [ "$(wc -l <"$work/opened" 2>/dev/null || echo 0)" -ge "$expected" ] && break
    sleep 0.1
done
diff <(printf '%s\n' "${addresses[@]}") "$work/opened" >&2 || fail "the pages opened are not the links' own"
echo "atspi_links: $expected links, each pressed opens its page"
