#!/usr/bin/env bash
# The desktop program for Windows: cross-builds it and the window's Qt Tests against Qt for
# Windows (scripts/build-qt-windows.sh, which builds Qt into its cache folder first when
# it is not there: about 30 minutes on two processors), puts the DLLs, plugins and Qt's
# Portuguese texts beside them (scripts/deploy-windows.sh) and runs every window test
# program under Wine with the offscreen platform on a virtual display (Wine needs one
# even then), and the report's date and time tests under an English Windows locale.
# Runs after scripts/test-windows.sh, whose Wine prefix and GoogleTest for Windows it uses
# (both are made here when missing).
# Usage: scripts/test-windows-gui.sh [BUILD_DIR] [GUI_BUILD_DIR]
#        (defaults: build-mingw, the command line's Windows build; build-mingw-gui)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-mingw}
gui_build=${2:-build-mingw-gui}
started=$SECONDS

scripts/setup.sh --windows --windows-gui
gtest_prefix=$(scripts/build-googletest-windows.sh "$build_dir" | tail -n 1)
export WINEPREFIX=$PWD/$build_dir/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

qt_prefix=$(scripts/configure-windows-gui.sh "$gui_build" -DCMAKE_FIND_ROOT_PATH="$gtest_prefix" \
  -DVALIDADOR_WERROR=ON | tail -n 1)
echo "== Qt for Windows ready: $((SECONDS - started)) s =="
mapfile -t ui_tests < <(sed -n 's/^validador_add_ui_test(\([a-z_]*\) .*/\1/p' tests/ui/CMakeLists.txt)
build_started=$SECONDS
cmake --build "$gui_build" --parallel "$(nproc)" \
  --target validador validador-cli report_date_time_tests resultado_tests "${ui_tests[@]}"
for folder in src/cli tests/ui tests/report tests/resultado; do
  scripts/deploy-windows.sh --keep-symbols "$qt_prefix" "$gui_build/$folder"
done
# The translation test also needs a language other than the program's own installed.
cp /usr/share/qt6/translations/qtbase_de.qm "$gui_build/tests/ui/translations/"
echo "== desktop program and window tests built for Windows: $((SECONDS - build_started)) s =="

# A virtual display of our own for Wine, ended with the script.
display_number=$(for n in $(seq 91 140); do [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { echo "$n"; break; }; done)
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display_number ]] && break; sleep 0.2; done
export DISPLAY=:$display_number

# Qt Test writes its results under Wine only to a file (-o FILE,txt).
failed_programs=()
results=$work/results
mkdir -p "$results"
for program in "${ui_tests[@]}"; do
  result=$results/$program.txt
  status=0
  QT_QPA_PLATFORM=offscreen timeout 900 wine "$gui_build/tests/ui/$program.exe" -o "$result,txt" \
    >/dev/null 2>&1 || status=$?
  totals=$(grep -a '^Totals:' "$result" 2>/dev/null || echo "no results (exit status $status)")
  echo "$program.exe under Wine: $totals"
  if ((status != 0)); then
    grep -a -A 3 '^FAIL!' "$result" 2>/dev/null | head -n 60 || true
    failed_programs+=("$program")
  fi
done
wine "$gui_build/tests/resultado/resultado_tests.exe" --gtest_brief=1 || failed_programs+=(resultado_tests)
# An English Windows: its own formats would write "3/7/24" and "9:05:03 PM".
LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 VALIDADOR_EXPECT_SYSTEM_LOCALE=en_US QT_QPA_PLATFORM=offscreen \
  wine "$gui_build/tests/report/report_date_time_tests.exe" --gtest_brief=1 ||
  failed_programs+=(report_date_time_tests)
echo "== desktop program under Wine: $((SECONDS - started)) s =="
if ((${#failed_programs[@]} > 0)); then
  echo "test-windows-gui: failed under Wine: ${failed_programs[*]}" >&2
  exit 1
fi
