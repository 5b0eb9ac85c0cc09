#!/usr/bin/env bash
# Configures (scripts/configure.sh) and builds into a build directory (default: build, Release).
# Usage: scripts/build.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
scripts/configure.sh "$build_dir" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
