#!/usr/bin/env bash
# Builds the Debian package in ./build-package: the program alone, with the flags Debian builds
# its packages with (dpkg-buildflags, every hardening feature on), stripped by CPack. Prints the
# package's path on standard output, all else on standard error. With --install, installs it too
# (as root, or through sudo). Further arguments go to CMake, for example
# -DVELMORA_MAINTAINER="Name <address>".
set -euo pipefail
cd "$(dirname "$0")/.."

install=no
if [ "${1:-}" = --install ]; then
    install=yes
    shift
fi

bash scripts/install-deps.sh run package >&2

# PIE, -z relro -z now, _FORTIFY_SOURCE and the stack protector, with Debian's -O2 in place of
# CMake's -O3. CMake reads no CPPFLAGS, so the preprocessor's flags go in with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    "$@" >/dev/null
cmake --build build-package >&2
log=$(cd build-package && cpack -G DEB 2>&1) || true
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$log")
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "$log" >&2
    echo "package: CPack made no Debian package" >&2
    exit 1
fi

if [ $install = yes ]; then
    bash scripts/as-root.sh apt-get install -y "$deb" >&2
fi
echo "$deb"
