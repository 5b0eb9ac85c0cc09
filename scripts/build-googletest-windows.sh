#!/usr/bin/env bash
# GoogleTest for 64-bit Windows (MinGW-w64), from the sources Debian ships, installed into
# BUILD_DIR/googletest when it is not there yet. Prints that prefix as its last line.
# Usage: scripts/build-googletest-windows.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$1
prefix=$PWD/$build_dir/googletest
if [[ ! -f $prefix/lib/libgtest.a ]]; then
  cmake -S /usr/src/googletest -B "$build_dir/googletest-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$build_dir/googletest-build" --target install >/dev/null
fi
echo "$prefix"
