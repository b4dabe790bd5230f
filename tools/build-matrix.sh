#!/usr/bin/env bash
# Every build a user may choose: the four configurations with GCC and with clang-14,
# warnings as errors (build only; the suite runs in the presets' builds).
# Usage: tools/build-matrix.sh [compiler...]   (default: g++ clang++-14)
set -euo pipefail
cd "$(dirname "$0")/.."

compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(g++ clang++-14)
for cxx in "${compilers[@]}"; do
  for config in Debug Release RelWithDebInfo MinSizeRel; do
    dir="build/matrix/${cxx}-${config}"
    echo "== ${cxx} ${config}"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" -DCMAKE_CXX_COMPILER="$cxx" \
      -DZV_WARNINGS_AS_ERRORS=ON -DZV_BUILD_BENCHMARKS=OFF > /dev/null
    cmake --build "$dir" -j2
  done
done
