#!/usr/bin/env bash
# Checks the tree's habits: every C and C++ source follows .clang-format, and clang-tidy
# (.clang-tidy's checks) finds nothing in the sources that changed.
# Usage: scripts/check-style.sh BUILD_DIR [BASE]
#   BUILD_DIR  a configured build whose compile_commands.json clang-tidy reads
#   BASE       the commit to compare with (default: $VALIDADOR_TIDY_BASE, else the parent
#              of HEAD); the sources changed since it are given to clang-tidy
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: scripts/check-style.sh BUILD_DIR [BASE]}
base=${2:-${VALIDADOR_TIDY_BASE:-HEAD~1}}

sources() {
  git ls-files -- '*.cpp' '*.h' '*.c' | grep -v -e '^examples/' -e '^tests/data/'
}

echo "check-style: clang-format on $(sources | wc -l) files"
sources | xargs clang-format --dry-run --Werror

if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
  echo "check-style: $base is not a commit here (a shallow clone?); clang-tidy on no file"
  exit 0
fi
# Only files the build compiles (a header is checked through them); Windows-only and
# other platforms' files are not in a Linux build's compile_commands.json.
mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.c' |
  while read -r file; do
    grep -q "\"file\": \"$PWD/$file\"" "$build_dir/compile_commands.json" && echo "$file"
  done)
echo "check-style: clang-tidy on ${#changed[@]} files changed since $(git rev-parse --short "$base")"
if ((${#changed[@]} > 0)); then
  printf '%s\n' "${changed[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy-19 -p "$build_dir" --quiet --warnings-as-errors="*" \
      --extra-arg=-Wno-unknown-warning-option
fi
