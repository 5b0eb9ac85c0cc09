#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own source package of qt6-base,
# the version the build machine's qt6-base-dev has, with only what the desktop program
# and its tests need: Core, Gui, Widgets, PrintSupport and Test, the windows, offscreen
# and minimal platform plugins, the Windows style and the image formats.
#
# It installs into a cache folder outside the checkout and prints that folder's path as
# its last line. The folder's name carries a hash of the version, the options and the
# toolchain, and a stamp inside says the install finished: when the stamp is there,
# nothing is done. Each stage's wall time is printed on stderr.
#
# Usage: scripts/build-qt-windows.sh            (builds when needed, prints the prefix)
#        scripts/build-qt-windows.sh --print     (only prints the prefix it would use)
# Environment: VALIDADOR_CACHE (default ~/.cache/validador), JOBS (default nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
source scripts/debian-source.sh

say() { echo "build-qt-windows: $*" >&2; }
stage_started=$SECONDS
stage_done() {
  say "$1: $((SECONDS - stage_started)) s"
  stage_started=$SECONDS
}

# The features left out and the two the Windows plugin needs switched off:
# tabletevent, because Debian's DFSG source drops wintab.h; dynamicgl, because with
# OpenGL off the window code still asks for it. Only what the program deploys and uses
# is built: no Direct2D platform plugin (it builds the windows plugin's sources a second
# time: a sixth of the build; switched off through direct2d1_1, since direct2d itself
# also brings the DirectWrite font engine that the windows plugin and printing use), no
# ICO image plugin, and none of the widgets and text formats the program has no use for
# (style sheets, MDI, dial, LCD number, wizard, font combo box, ODF and Markdown).
# The calendar stays: without it there is no date editor, and without that no print
# dialog. Accessibility stays, for screen readers.
# Everything at -O1 instead of Qt's own -O2 (-O3 for Core and Gui): a sixth less compile
# time on a new machine, for a window whose drawing is nowhere near the processor's limit.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
  "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_ico=OFF
  -DFEATURE_style_stylesheet=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_wizard=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
)

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [[ -z $host_version ]]; then
  say "qt6-base-dev is not installed (scripts/setup.sh --windows-gui)"
  exit 1
fi
upstream_version=${host_version%%+*}
upstream_version=${upstream_version#*:}

toolchain=$project/cmake/mingw-w64-x86_64.cmake
options_hash=$(
  {
    echo "$host_version"
    printf '%s\n' "${qt_options[@]}"
    cat "$toolchain"
    x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n 1
  } | sha256sum | cut -c1-12
)
cache=${VALIDADOR_CACHE:-$HOME/.cache/validador}
prefix=$cache/qt-$upstream_version-mingw-$options_hash
stamp=$prefix/.validador-stamp

if [[ ${1:-} == --print ]]; then
  echo "$prefix"
  exit 0
fi
one_build_at_a_time "$cache" qt-windows
if [[ -f $stamp ]]; then
  say "Qt for Windows is ready in $prefix"
  echo "$prefix"
  exit 0
fi

work=$cache/qt-work-$options_hash
mkdir -p "$work"

# The source: Debian's own, for the version the host's Qt has.
if [[ ! -d $work/source ]]; then
  debian_source qt6-base "$host_version" "$work"
  stage_done "source qt6-base $host_version fetched, checked and unpacked"
fi

cmake -S "$work/source" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  exit 1
}
stage_done "configured (log: $work/configure.log)"

# The features the program's sources need, checked before the long build: a feature
# switched off above can take others with it (the calendar takes the date editor, and
# that the print dialog).
needed_features=(printdialog printpreviewwidget printer pdf filesystemmodel completer
  sortfilterproxymodel tableview treeview textbrowser textedit toolbar combobox progressbar
  formlayout dialogbuttonbox messagebox filedialog shortcut desktopservices settings clipboard
  draganddrop groupbox menu action tooltip translation regularexpression)
missing_features=()
for feature in "${needed_features[@]}"; do
  grep -qs "^#define QT_FEATURE_$feature 1\$" "$work"/build/src/*/q*-config.h || missing_features+=("$feature")
done
if ((${#missing_features[@]} > 0)); then
  say "the options above leave out what the program needs: ${missing_features[*]}"
  exit 1
fi

cmake --build "$work/build" --parallel "${JOBS:-$(nproc)}" >"$work/build.log" 2>&1 || {
  grep -B 5 -A 20 -m 3 'FAILED:' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2
  exit 1
}
stage_done "built (log: $work/build.log)"

rm -rf "$prefix"
cmake --install "$work/build" >"$work/install.log" 2>&1
echo "$host_version" >"$stamp"
stage_done "installed into $prefix ($(du -sh "$prefix" | cut -f1))"
rm -rf "$work/build"
echo "$prefix"
