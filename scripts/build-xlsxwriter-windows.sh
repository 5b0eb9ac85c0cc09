#!/usr/bin/env bash
# Builds libxlsxwriter and the zlib it needs for 64-bit Windows (MinGW-w64), as static
# libraries, from Debian's own source packages: the versions of the build machine's
# libxlsxwriter-dev and zlib1g. The Windows programs link them and write workbooks
# (--errors FILE.xlsx, "Salvar lista de erros…") as the Linux ones do with Debian's
# libxlsxwriter. libxlsxwriter keeps its bundled minizip and MD5 and its own temporary
# files (in the folder the program names), as in Debian's source.
#
# It installs into a cache folder outside the checkout, beside Qt for Windows, and prints
# that folder's path as its last line. The folder's name carries a hash of the versions,
# this script (its options and steps) and the toolchain; a stamp inside says the install
# finished, and when it is there nothing is done. About a minute on two processors.
#
# Usage: scripts/build-xlsxwriter-windows.sh            (builds when needed, prints the prefix)
#        scripts/build-xlsxwriter-windows.sh --print     (only prints the prefix it would use)
# Environment: VALIDADOR_CACHE (default ~/.cache/validador), JOBS (default nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
source scripts/debian-source.sh

say() { echo "build-xlsxwriter-windows: $*" >&2; }
stage_started=$SECONDS
stage_done() {
  say "$1: $((SECONDS - stage_started)) s"
  stage_started=$SECONDS
}

triplet=x86_64-w64-mingw32
toolchain=$project/cmake/mingw-w64-x86_64.cmake
# Static, its bundled minizip and MD5 (nothing else to ship), its own temporary files.
xlsx_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DUSE_SYSTEM_MINIZIP=OFF -DUSE_OPENSSL_MD5=OFF -DUSE_STANDARD_TMPFILE=OFF
  -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
)

xlsx_version=$(debian_source_version libxlsxwriter-dev)
zlib_version=$(debian_source_version zlib1g)
if [[ -z $xlsx_version || -z $zlib_version ]]; then
  say "libxlsxwriter-dev or zlib1g is not installed (scripts/setup.sh)"
  exit 1
fi
upstream() {
  local version=${1#*:}
  echo "${version%%-*}"
}

options_hash=$(
  {
    echo "$xlsx_version"
    echo "$zlib_version"
    cat "$0"
    cat "$toolchain"
    $triplet-gcc-posix --version 2>/dev/null | head -n 1
  } | sha256sum | cut -c1-12
)
cache=${VALIDADOR_CACHE:-$HOME/.cache/validador}
prefix=$cache/xlsxwriter-$(upstream "$xlsx_version")-zlib-$(upstream "$zlib_version")-mingw-$options_hash
stamp=$prefix/.validador-stamp

if [[ ${1:-} == --print ]]; then
  echo "$prefix"
  exit 0
fi
one_build_at_a_time "$cache" xlsxwriter-windows
if [[ -f $stamp ]]; then
  say "libxlsxwriter for Windows is ready in $prefix"
  echo "$prefix"
  exit 0
fi

work=$cache/xlsxwriter-work-$options_hash
mkdir -p "$work"
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"

# zlib: its own CMake build, the static library alone, installed as libz.a (the name the
# toolchain's FindZLIB looks for first).
if [[ ! -d $work/zlib/source ]]; then
  debian_source zlib "$zlib_version" "$work/zlib"
  stage_done "source zlib $zlib_version fetched, checked and unpacked"
fi
rm -rf "$work/zlib/build"
{
  cmake -S "$work/zlib/source" -B "$work/zlib/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$work/zlib/build" --parallel "${JOBS:-$(nproc)}" --target zlibstatic
} >"$work/zlib.log" 2>&1 || {
  tail -n 40 "$work/zlib.log" >&2
  exit 1
}
cp "$work/zlib/source/zlib.h" "$work/zlib/build/zconf.h" "$prefix/include/"
cp "$work/zlib/build/libzlibstatic.a" "$prefix/lib/libz.a"
rm -rf "$work/zlib/build"
stage_done "zlib built"

# libxlsxwriter, finding that zlib.
if [[ ! -d $work/xlsxwriter/source ]]; then
  debian_source libxlsxwriter "$xlsx_version" "$work/xlsxwriter"
  stage_done "source libxlsxwriter $xlsx_version fetched, checked and unpacked"
fi
rm -rf "$work/xlsxwriter/build"
cmake -S "$work/xlsxwriter/source" -B "$work/xlsxwriter/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DZLIB_ROOT="$prefix" \
  "${xlsx_options[@]}" >"$work/xlsxwriter-configure.log" 2>&1 || {
  tail -n 40 "$work/xlsxwriter-configure.log" >&2
  exit 1
}
cmake --build "$work/xlsxwriter/build" --parallel "${JOBS:-$(nproc)}" >"$work/xlsxwriter-build.log" 2>&1 || {
  grep -B 5 -A 20 -m 3 'FAILED:' "$work/xlsxwriter-build.log" >&2 || tail -n 60 "$work/xlsxwriter-build.log" >&2
  exit 1
}
cmake --install "$work/xlsxwriter/build" >"$work/xlsxwriter-install.log" 2>&1
[[ -f $prefix/lib/libxlsxwriter.a && -f $prefix/include/xlsxwriter.h ]] ||
  { say "no libxlsxwriter.a or xlsxwriter.h installed in $prefix"; exit 1; }
echo "libxlsxwriter $xlsx_version, zlib $zlib_version" >"$stamp"
stage_done "libxlsxwriter built and installed into $prefix ($(du -sh "$prefix" | cut -f1))"
rm -rf "$work/xlsxwriter/build"
echo "$prefix"
