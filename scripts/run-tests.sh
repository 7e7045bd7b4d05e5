#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors) and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/tests"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREEFPOP_SANITIZE=ON \
      -DREEFPOP_WERROR=ON -DREEFPOP_TESTS=ON -DREEFPOP_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
rm -f "$build/tests/level-table.txt"
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
# The closing note: every shipped level as the auto-player played it.
if [ -f "$build/tests/level-table.txt" ]; then
  echo
  echo "Whole-game table (tests/whole/LevelTableTest.cpp):"
  cat "$build/tests/level-table.txt"
fi
exit "$status"
