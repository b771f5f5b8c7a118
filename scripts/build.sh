#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1); further
# arguments go to CMake. QUIEK_TARGET builds one target only (and what it needs).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
if [ -n "${QUIEK_TARGET:-}" ]; then
  cmake --build "$build" --target "$QUIEK_TARGET"
else
  cmake --build "$build"
fi
