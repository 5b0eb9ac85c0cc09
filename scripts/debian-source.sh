# Sourced by the scripts that build a library for Windows from Debian's own source package
# (scripts/build-qt-windows.sh, scripts/build-xlsxwriter-windows.sh,
# scripts/build-sqlite.sh).
#
# debian_source PACKAGE VERSION WORK
#   Unpacks the source package PACKAGE at VERSION into WORK/source (replacing a partial
#   unpack left by an earlier run).
#   The source comes from Debian's deb-src entry for the archive and suite this machine
#   already uses, given to apt only for this call, with lists and cache of its own in
#   WORK/apt. apt checks every file against the archive's signed index before it keeps
#   it, so dpkg-source need not check the .dsc's own signature (whose key is not
#   installed). Call it as a plain command (not in an `if`), so that `set -e` ends the
#   script on any failure.
debian_source() {
  local package=$1 version=$2 work=$3
  local apt_dir=$work/apt
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.d"
  : >"$apt_dir/sources.list"
  local sources
  for sources in /etc/apt/sources.list.d/*.sources; do
    [[ -f $sources ]] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$sources" >"$apt_dir/sources.d/$(basename "$sources")"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n -e 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
  fi
  local apt_options=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/sources.d"
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache="$apt_dir/cache"
    -o Debug::NoLocking=1 -o APT::Sandbox::User=root
  )
  apt-get "${apt_options[@]}" -qq update
  rm -rf "$work/download"
  mkdir -p "$work/download"
  (cd "$work/download" && apt-get "${apt_options[@]}" -qq --download-only source "$package=$version")
  local dsc
  dsc=$(ls "$work/download"/*.dsc)
  rm -rf "$work/source.tmp"
  dpkg-source --no-check -x "$dsc" "$work/source.tmp" >"$work/unpack.log" 2>&1
  rm -rf "$work/source"
  mv "$work/source.tmp" "$work/source"
}

# one_build_at_a_time CACHE NAME
#   Holds the lock CACHE/NAME.lock until the calling script ends: a second run of the same
#   build (the Windows tests beside the background build of scripts/test.sh) waits for the
#   first, then finds its stamp.
one_build_at_a_time() {
  local cache=$1 name=$2
  mkdir -p "$cache"
  exec 9>"$cache/$name.lock"
  flock 9
}

# debian_source_version PACKAGE: the version of the source package of the installed
# binary package PACKAGE (its source field's version when it has one, such as "+b1"
# rebuilds), or nothing when PACKAGE is not installed.
debian_source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true
}
