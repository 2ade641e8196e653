#!/usr/bin/env bash
# Makes sure a print server runs with a default queue that writes PDF files, for the printing
# test. Installs nothing (scripts/install-deps.sh does). Safe to run any number of times.
# An existing default printer is kept unless CI=true, so a developer's real printer is never
# replaced; the printing test then skips and says why.
set -euo pipefail

queue=PDF
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if ! command -v lpadmin >/dev/null || [ ! -x /usr/sbin/cupsd ] || [ ! -f "$ppd" ]; then
    echo "start-printer: CUPS or cups-pdf is not installed; the printing test will skip." >&2
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "start-printer: setting up a print queue needs root; the printing test will skip." >&2
    exit 0
fi

# Talk to this machine's scheduler through its local socket only: a scheduler that merely answers
# on the network port (another one's, or in another root) would refuse our changes.
export CUPS_SERVER=/run/cups/cups.sock

# Without a scheduler answering, start one in the background, detached from this shell.
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    setsid /usr/sbin/cupsd -f </dev/null >/dev/null 2>&1 &
    for _ in $(seq 1 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.1
    done
fi
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    echo "start-printer: the CUPS scheduler did not start; the printing test will skip." >&2
    exit 0
fi

# The pdftocairo renderer keeps the fonts readable, so the test can read the PDF's text back.
if ! lpstat -v "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo
fi

default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
if [ -z "$default" ] || [ "${CI:-}" = "true" ]; then
    lpadmin -d "$queue"
fi
for _ in $(seq 1 100); do
    lpstat -d 2>/dev/null | grep -q ": $queue\$" && break
    [ -n "$default" ] && [ "$default" != "$queue" ] && [ "${CI:-}" != "true" ] && break
    sleep 0.1
done
lpstat -d
