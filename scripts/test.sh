#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build with
# warnings as errors (GCC), followed by the style checks (scripts/check-style.sh); once
# in a build without Qt (engine and command line only), once
# built with Clang under AddressSanitizer and UndefinedBehaviorSanitizer (the one build that
# proves both, which keeps the whole run within CI's time); runs each fuzzing harness for a
# short while (scripts/fuzz.sh runs them longer); then the Windows builds under
# Wine (scripts/test-windows.sh: the command line; scripts/test-windows-gui.sh: the desktop
# program and the window's tests against Qt for Windows, which is built into its cache
# folder when it is not there, about 30 minutes, in the background from the start;
# SQLite and libxlsxwriter for Windows too, about a minute each) and the
# packages (scripts/package.sh,
# scripts/test-package.sh). Prints each stage's wall time and the Windows stages' share.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
all_started=$SECONDS

# Qt and libxlsxwriter for Windows (with the packages they need) are made in the
# background while the Linux stages run, at a lower priority: they take the processor time
# that tests, fuzzers and package installs leave, instead of half an hour after them on a
# new machine. With their caches filled this takes seconds. The Windows stages wait for it.
# A lock in the cache folder keeps a second run from building beside one that an earlier,
# failed run left going: it waits for it instead.
windows_libraries_log=$(mktemp)
trap 'rm -f "$windows_libraries_log"' EXIT
windows_libraries_lock=${VALIDADOR_CACHE:-$HOME/.cache/validador}/windows-libraries.lock
mkdir -p "$(dirname "$windows_libraries_lock")"
nice -n 10 flock "$windows_libraries_lock" bash -c '
  set -euo pipefail
  started=$SECONDS
  scripts/setup.sh --windows --windows-gui
  scripts/build-xlsxwriter-windows.sh
  scripts/build-sqlite.sh --windows
  scripts/build-qt-windows.sh
  echo "windows libraries: $((SECONDS - started)) s in the background"' >"$windows_libraries_log" 2>&1 &
windows_libraries_pid=$!

# Runs a stage (a title and a command) and prints its wall time; the time is also
# kept in last_stage_seconds.
last_stage_seconds=0
stage() {
  local title=$1
  shift
  echo "== $title =="
  local started=$SECONDS
  "$@"
  last_stage_seconds=$((SECONDS - started))
  echo "== $title: $last_stage_seconds s =="
}

stage "build (warnings as errors)" scripts/build.sh build -DVALIDADOR_WERROR=ON
stage "tests" ctest --test-dir build --output-on-failure --parallel "$jobs"
stage "style (.clang-format on every source, clang-tidy on the sources the last commit changed)" \
  scripts/check-style.sh build

stage "build without Qt (engine, command line and their tests)" \
  scripts/build.sh build-nogui -DVALIDADOR_WERROR=ON -DVALIDADOR_GUI=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DVALIDADOR_BENCH=OFF
stage "tests without Qt" ctest --test-dir build-nogui --output-on-failure --parallel "$jobs"
stage "self-test without Qt" build-nogui/src/cli/validador-cli selftest

# -O1 and line tables only: the sanitizers find the same faults, the build takes far less.
stage "build with Clang under AddressSanitizer + UndefinedBehaviorSanitizer (warnings as errors)" \
  scripts/build.sh build-asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVALIDADOR_WERROR=ON -DVALIDADOR_SANITIZE=ON -DVALIDADOR_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
stage "tests of the Clang build under the sanitizers" env \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

stage "fuzzing harnesses, a short run each" scripts/fuzz.sh 12

# What the background job printed; fails when it failed.
wait_for_windows_libraries() {
  local status=0
  wait "$windows_libraries_pid" || status=$?
  cat "$windows_libraries_log"
  return "$status"
}
# The command line for Windows needs no Qt: it runs while Qt is still being built, which
# takes the processor time that Wine leaves.
stage "Windows: the command line cross-built, its tests and comparison with Linux under Wine" \
  scripts/test-windows.sh build-nogui build-mingw
windows_seconds=$last_stage_seconds

stage "Qt, SQLite, libxlsxwriter and zlib for Windows from Debian's source, built in the background (waited for)" \
  wait_for_windows_libraries
qt_seconds=$last_stage_seconds

stage "Windows: the desktop program and the window's tests under Wine" \
  scripts/test-windows-gui.sh build-mingw build-mingw-gui
windows_seconds=$((windows_seconds + last_stage_seconds))
stage "packages (Debian package, Windows zip and installer)" scripts/package.sh build build-mingw-gui
windows_seconds=$((windows_seconds + last_stage_seconds))
stage "packages installed and removed (Debian; Windows under Wine)" scripts/test-package.sh
windows_seconds=$((windows_seconds + last_stage_seconds))

all_seconds=$((SECONDS - all_started))
windows_seconds=$((windows_seconds + qt_seconds))
echo "== Windows stages and packages: $windows_seconds s of $all_seconds s ($((100 * windows_seconds / (all_seconds > 0 ? all_seconds : 1))) %) =="
echo "== all stages: $all_seconds s =="

