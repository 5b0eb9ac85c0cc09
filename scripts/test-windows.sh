#!/usr/bin/env bash
# Cross-builds the toolkit-free configuration for 64-bit Windows with MinGW-w64, runs
# every engine and command-line test program under Wine, then runs validador-cli.exe
# and the Linux validador-cli side by side on the examples and compares what they give
# (stdout, stderr, exit status, HASHV.txt and the error listing, byte for byte): in the
# example folders, in a folder named with letters outside ASCII and with a delivery file
# larger than 4 GiB (sparse: it takes no room on disk).
# The desktop program is tested by scripts/test-windows-gui.sh, which needs Qt for
# Windows; this needs none, so it can run while Qt is being built.
# Usage: scripts/test-windows.sh [LINUX_BUILD_DIR] [BUILD_DIR]
#        (defaults: build-nogui, where only validador-cli is built when missing; build-mingw)
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build=${1:-build-nogui}
build_dir=${2:-build-mingw}
started=$SECONDS

scripts/setup.sh --windows --windows-gui

# GoogleTest for Windows, from the sources Debian ships.
gtest_prefix=$(scripts/build-googletest-windows.sh "$build_dir" | tail -n 1)

# libxlsxwriter and zlib for Windows from Debian's source, cached as Qt is: the programs
# write workbooks as the Linux ones do.
xlsx_prefix=$(scripts/build-xlsxwriter-windows.sh | tail -n 1)
# SQLite for Windows, the same way: the programs load deliveries into SQLite files.
sqlite_prefix=$(scripts/build-sqlite.sh --windows | tail -n 1)

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_FIND_ROOT_PATH="$gtest_prefix;$xlsx_prefix;$sqlite_prefix" \
  -DVALIDADOR_GUI=OFF -DVALIDADOR_BENCH=OFF -DVALIDADOR_WERROR=ON >/dev/null
test_programs=(layout_tests validation_tests hash_tests platform_tests engine_tests cli_core_tests cli_tests
  load_tests)
cmake --build "$build_dir" --parallel "$(nproc)" --target validador-cli "${test_programs[@]}"
echo "== Windows build: $((SECONDS - started)) s =="

# The Linux program to compare with.
linux_cli=$linux_build/src/cli/validador-cli
if [[ ! -x $linux_cli ]]; then
  scripts/configure.sh "$linux_build" -DVALIDADOR_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
    -DVALIDADOR_BENCH=OFF
  cmake --build "$linux_build" --target validador-cli
fi
linux_cli=$(realpath "$linux_cli")
windows_cli=$(realpath "$build_dir/src/cli/validador-cli.exe")

# Wine in a prefix of its own inside the build folder, quiet, without the prompts to
# install .NET or a browser engine.
export WINEPREFIX=$PWD/$build_dir/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_started=$SECONDS
wineboot --init >/dev/null 2>&1
echo "== Wine ready: $((SECONDS - wine_started)) s =="

echo "== validador-cli.exe selftest =="
wine "$windows_cli" selftest

export VALIDADOR_TEST_DATA=$PWD/tests/data
for program in "${test_programs[@]}"; do
  echo "== $program.exe under Wine =="
  wine "$(find "$build_dir/tests" -name "$program.exe" | head -n 1)" --gtest_brief=1
done
unset VALIDADOR_TEST_DATA

# Side by side: each program runs in its own copy of the same folders, with the same
# relative arguments, so that every path it prints is the same text.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lay_out() {
  local copy=$1
  mkdir -p "$copy"
  cp -r examples/entrega-valida examples/entrega-com-erros "$copy/"
  rm -f "$copy"/*/HASHV.txt
  cp -r examples/entrega-valida "$copy/Entrega Łódź"
  # A delivery file whose name ends like a listing's.
  cp examples/entrega-valida/E_EXTRATO_BANCARIO.txt "$copy/Entrega Łódź/E_EXTRATO_BANCARIO.txt.csv"
  # A statement file past 4 GiB: the valid lines, then a sparse hole of NUL bytes.
  cp -r examples/entrega-valida "$copy/Entrega grande"
  truncate -s 4700M "$copy/Entrega grande/E_EXTRATO_BANCARIO.txt"
}
lay_out "$work/linux"
lay_out "$work/windows"

compared=0
differing=0
# Workbooks hold the time they were written (sheet "Entrega", the document's properties):
# their sheets of rows and counts must be the same bytes, and "Entrega" the same but for
# its date and time.
same_workbook() {
  local first=$1 second=$2 sheet
  [[ -s $first && -s $second ]] || return 1
  for sheet in sheet1 sheet2; do
    cmp -s <(unzip -p "$first" "xl/worksheets/$sheet.xml") <(unzip -p "$second" "xl/worksheets/$sheet.xml") ||
      return 1
  done
  local dated='s|[0-9][0-9]/[0-9][0-9]/[0-9]\{4\} [0-9][0-9]:[0-9][0-9]:[0-9][0-9]|DATA|'
  cmp -s <(unzip -p "$first" xl/worksheets/sheet3.xml | sed "$dated") \
    <(unzip -p "$second" xl/worksheets/sheet3.xml | sed "$dated")
}
# Databases hold the folder and the time of each load (table cargas): every other row
# must be the same.
same_database() {
  local first=$1 second=$2
  [[ -s $first && -s $second ]] || return 1
  cmp -s <(sqlite3 "$first" .dump | grep -v '^INSERT INTO cargas ') \
    <(sqlite3 "$second" .dump | grep -v '^INSERT INTO cargas ')
}
# compare TITLE FILES_TO_COMPARE -- ARGUMENTS...: runs both programs and compares stdout,
# stderr, exit status and the files named (relative to the copies).
compare() {
  local title=$1
  shift
  local files=()
  while [[ $1 != -- ]]; do
    files+=("$1")
    shift
  done
  shift
  local linux_status=0 windows_status=0
  (cd "$work/linux" && "$linux_cli" "$@" >"$work/linux.out" 2>"$work/linux.err") || linux_status=$?
  (cd "$work/windows" && wine "$windows_cli" "$@" >"$work/windows.out" 2>"$work/windows.err") ||
    windows_status=$?
  # A message that names a path joined by the program shows each system's separator.
  if [[ ${SEPARATORS_MAY_DIFFER:-} == yes ]]; then sed -i 's|\\|/|g' "$work/windows.err"; fi
  local same=yes
  cmp -s "$work/linux.out" "$work/windows.out" || { same=no; echo "   stdout differs:"; diff "$work/linux.out" "$work/windows.out" | head -n 10; }
  cmp -s "$work/linux.err" "$work/windows.err" || { same=no; echo "   stderr differs:"; diff "$work/linux.err" "$work/windows.err" | head -n 10; }
  [[ $linux_status == "$windows_status" ]] || { same=no; echo "   exit status $linux_status (Linux) against $windows_status (Windows)"; }
  local file
  for file in "${files[@]}"; do
    if [[ $file == *.xlsx ]]; then
      same_workbook "$work/linux/$file" "$work/windows/$file" || { same=no; echo "   $file differs"; }
    elif [[ $file == *.sqlite ]]; then
      same_database "$work/linux/$file" "$work/windows/$file" || { same=no; echo "   $file differs"; }
    else
      cmp "$work/linux/$file" "$work/windows/$file" || same=no
    fi
  done
  compared=$((compared + 1))
  if [[ $same == yes ]]; then
    echo "same: $title (exit status $linux_status, $(wc -l <"$work/linux.out") lines)"
  else
    echo "DIFFERENT: $title"
    differing=$((differing + 1))
  fi
}

echo "== validador-cli.exe under Wine against the Linux build =="
compare "check of the valid example, manifest" entrega-valida/HASHV.txt -- \
  check entrega-valida --case 2024.0042-7 --bank 987 --manifest
compare "check of the example with errors, styled, sha256, error listing" \
  entrega-com-erros/HASHV.txt erros.csv -- \
  check entrega-com-erros --case 2024.0042-7 --bank 987 --hash sha256 --styled --manifest --errors erros.csv
compare "check of the example with errors, every fault in a workbook" erros.xlsx -- \
  check entrega-com-erros --case 2024.0042-7 --bank 987 --errors erros.xlsx --max-errors 0
compare "check in a folder named with letters outside ASCII, its workbook there" \
  "Entrega Łódź/HASHV.txt" "Entrega Łódź/erros.xlsx" -- \
  check "Entrega Łódź" --case 2024.0042-7 --bank 987 --hash tiger --manifest --errors "Entrega Łódź/erros.xlsx"
compare "a listing that would replace the chosen file" "Entrega Łódź/E_EXTRATO_BANCARIO.txt.csv" -- \
  check-file "Entrega Łódź/E_EXTRATO_BANCARIO.txt.csv" --bank 987 --errors "Entrega Łódź/E_EXTRATO_BANCARIO.txt.csv"
compare "load of the valid example into a new SQLite file" carga.sqlite -- \
  load entrega-valida --case 2024.0042-7 --bank 987 --db carga.sqlite
compare "load of the example with errors, the lines with no fault" carga-parcial.sqlite -- \
  load entrega-com-erros --case 2024.0042-7 --bank 987 --db carga-parcial.sqlite --partial
compare "verify of that folder against its manifest" -- verify "Entrega Łódź" --hash tiger
SEPARATORS_MAY_DIFFER=yes compare "check-file refusing to shorten the folder's manifest" \
  "Entrega Łódź/HASHV.txt" -- \
  check-file "Entrega Łódź/E_EXTRATO_BANCARIO.txt" --bank 987 --folder "Entrega Łódź" --manifest
compare "check-file of one file there, replacing the manifest" "Entrega Łódź/HASHV.txt" -- \
  check-file "Entrega Łódź/E_EXTRATO_BANCARIO.txt" --bank 987 --folder "Entrega Łódź" --manifest \
  --force
compare "check with a 4.6 GiB sparse statement file" "Entrega grande/HASHV.txt" -- \
  check "Entrega grande" --case 2024.0042-7 --bank 987 --hash sha1 --manifest
compare "hash of the 4.6 GiB file and of a missing one" -- \
  hash --hash md5 "Entrega grande/E_EXTRATO_BANCARIO.txt" "Entrega Łódź/falta.txt"
compare "wrong use" -- check "Entrega Łódź" --bank 987
compare "help" -- --help

# Windows loads into SQLite only: a PostgreSQL target is wrong use there, said so.
pg_status=0
(cd "$work/windows" && wine "$windows_cli" load entrega-valida --case 2024.0042-7 --bank 987 \
  --db postgresql://localhost/casos >/dev/null 2>"$work/windows.err") || pg_status=$?
if [[ $pg_status == 64 ]] && grep -q 'não carrega em PostgreSQL' "$work/windows.err"; then
  echo "refused: a PostgreSQL target on Windows (exit status 64)"
else
  echo "DIFFERENT: a PostgreSQL target on Windows ended with $pg_status: $(cat "$work/windows.err")"
  differing=$((differing + 1))
fi

echo "== $compared comparisons, $differing different =="
echo "== command line under Wine: $((SECONDS - started)) s =="
((differing == 0))
