#!/usr/bin/env bash
# Configures a build directory (Release, Ninja) for this machine, with SQLite from Debian's
# source compiled as one file (scripts/build-sqlite.sh, cached), or Debian's own library
# when that cannot be made (no way to the archive's sources).
# Usage: scripts/configure.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$1
shift
sqlite_option=()
if sqlite_prefix=$(scripts/build-sqlite.sh | tail -n 1); then
  sqlite_option=(-DVALIDADOR_SQLITE="$sqlite_prefix")
else
  echo "configure: SQLite could not be built from Debian's source; Debian's libsqlite3 is used" >&2
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${sqlite_option[@]}" "$@" >/dev/null
