#!/usr/bin/env bash
# Sets up, builds, and runs the whole test suite; exits non-zero when a test fails.
# The libFuzzer targets need clang, so they get a second build of their own.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$top/scripts/setup.sh"

status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=1

fuzz="${FUZZ_BUILD_DIR:-$top/build-fuzz}"
if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz" -DPM_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$fuzz" --target fuzzers -j"$(nproc)"
  ctest --test-dir "$fuzz" -L fuzz --output-on-failure || status=1
fi
exit $status
