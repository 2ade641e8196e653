#!/usr/bin/env bash
# Runs the given command as root: directly in a root shell, through sudo otherwise.
set -euo pipefail

if [ "$(id -u)" -eq 0 ]; then
    exec "$@"
fi
if command -v sudo >/dev/null; then
    exec sudo "$@"
fi
echo "$1 needs root: run this as root, or install sudo." >&2
exit 1
