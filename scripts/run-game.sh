#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and runs it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DREEFPOP_TESTS=OFF -DREEFPOP_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target reefpop -j "$(nproc)"
exec "$root/build/release/src/reefpop" "$@"
