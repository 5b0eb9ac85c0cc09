#!/usr/bin/env bash
# Builds SQLite as a static library from Debian's own source package: the version of the
# build machine's libsqlite3-dev, with Debian's patches. The source tree's own tools
# (configured for this machine, tclsh among them) make the single-file form of the library,
# sqlite3.c, which is then compiled alone: for this machine, or with --windows for 64-bit
# Windows (MinGW-w64). The programs link it and load deliveries into SQLite files
# (validador-cli load, "Carregar").
#
# On Linux this is not Debian's shared libsqlite3: that one is built file by file, so the
# engine's own functions call one another through the shared library's indirections and
# none is inlined; from the single file they are, and a load of 300 MB takes about a sixth
# less time. scripts/build.sh and scripts/package.sh pass the prefix to CMake
# (VALIDADOR_SQLITE); without it the build takes Debian's library.
#
# It installs into a cache folder outside the checkout, beside Qt for Windows, and prints
# that folder's path as its last line. The folder's name carries a hash of the version,
# this script (its options and steps) and the toolchain; a stamp inside says the install
# finished, and when it is there nothing is done. About a minute on two processors.
#
# Usage: scripts/build-sqlite.sh [--windows]            (builds when needed, prints the prefix)
#        scripts/build-sqlite.sh [--windows] --print    (only prints the prefix it would use)
# Environment: VALIDADOR_CACHE (default ~/.cache/validador), JOBS (default nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-source.sh

say() { echo "build-sqlite: $*" >&2; }
stage_started=$SECONDS
stage_done() {
  say "$1: $((SECONDS - stage_started)) s"
  stage_started=$SECONDS
}

target=linux
print_only=no
for option in "$@"; do
  case $option in
    --windows) target=mingw ;;
    --print) print_only=yes ;;
    *) say "unknown option $option"; exit 64 ;;
  esac
done
# Serialized (SQLITE_THREADSAFE=1, the library's default) as the program's writer thread
# and its readers share nothing but the library; no extension loading. (The program turns
# the engine's memory counting off itself, whichever library it links.)
sqlite_flags=(-O2 -DNDEBUG -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION)
if [[ $target == mingw ]]; then
  compiler=x86_64-w64-mingw32-gcc-posix
  archiver=x86_64-w64-mingw32-ar
  sqlite_flags+=(-DSQLITE_WIN64=1)
else
  compiler=gcc
  archiver=ar
fi

sqlite_version=$(debian_source_version libsqlite3-dev)
if [[ -z $sqlite_version ]]; then
  say "libsqlite3-dev is not installed (scripts/setup.sh)"
  exit 1
fi
upstream=${sqlite_version#*:}
upstream=${upstream%%-*}

options_hash=$(
  {
    echo "$sqlite_version"
    cat "$0"
    echo "$target"
    $compiler --version 2>/dev/null | head -n 1
  } | sha256sum | cut -c1-12
)
cache=${VALIDADOR_CACHE:-$HOME/.cache/validador}
prefix=$cache/sqlite-$upstream-$target-$options_hash
stamp=$prefix/.validador-stamp

if [[ $print_only == yes ]]; then
  echo "$prefix"
  exit 0
fi
one_build_at_a_time "$cache" "sqlite-$target"
if [[ -f $stamp ]]; then
  say "SQLite ($target) is ready in $prefix"
  echo "$prefix"
  exit 0
fi
command -v tclsh >/dev/null || { say "tclsh is not installed (scripts/setup.sh)"; exit 1; }

work=$cache/sqlite-work-$options_hash
mkdir -p "$work"
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"

if [[ ! -d $work/source ]]; then
  debian_source sqlite3 "$sqlite_version" "$work"
  stage_done "source sqlite3 $sqlite_version fetched, checked and unpacked"
fi

# sqlite3.c and sqlite3.h, made by the source's own tools built for this machine.
rm -rf "$work/amalgamation"
mkdir -p "$work/amalgamation"
(
  cd "$work/amalgamation" &&
    "$work/source/configure" --disable-tcl --disable-readline >"$work/configure.log" 2>&1 &&
    make -j "${JOBS:-$(nproc)}" sqlite3.c >"$work/amalgamation.log" 2>&1
) || {
  tail -n 40 "$work/configure.log" "$work/amalgamation.log" >&2 2>/dev/null || true
  exit 1
}
stage_done "sqlite3.c made"

# The library: that one file, compiled and archived.
"$compiler" "${sqlite_flags[@]}" -c "$work/amalgamation/sqlite3.c" \
  -o "$work/amalgamation/sqlite3.o" >"$work/compile.log" 2>&1 || {
  tail -n 40 "$work/compile.log" >&2
  exit 1
}
"$archiver" rcs "$prefix/lib/libsqlite3.a" "$work/amalgamation/sqlite3.o"
cp "$work/amalgamation/sqlite3.h" "$work/amalgamation/sqlite3ext.h" "$prefix/include/"
echo "sqlite3 $sqlite_version" >"$stamp"
rm -rf "$work/amalgamation"
stage_done "SQLite built and installed into $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix"
