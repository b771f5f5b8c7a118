#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
echo "run: building the program into build/ (the first build takes a while; see README)"
QUIEK_TARGET=quiekbuch "$root/scripts/build.sh" "$root/build"
echo "run: starting build/bin/quiekbuch"
exec "$root/build/bin/quiekbuch" "$@"
