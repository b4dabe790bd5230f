#!/usr/bin/env bash
# Every build a user may choose: each configuration with GCC and with clang-14, warnings
# as errors (build only; the suite runs in the presets' builds).
# Usage: tools/build-matrix.sh [compiler:configuration ...]
#   default: the four configurations (Debug, Release, RelWithDebInfo, MinSizeRel) with
#   g++ and with clang++-14.
set -euo pipefail
cd "$(dirname "$0")/.."

builds=("$@")
if [ ${#builds[@]} -eq 0 ]; then
  for cxx in g++ clang++-14; do
    for config in Debug Release RelWithDebInfo MinSizeRel; do builds+=("$cxx:$config"); done
  done
fi
for build in "${builds[@]}"; do
  cxx=${build%%:*}
  config=${build#*:}
  dir="build/matrix/${cxx}-${config}"
  echo "== ${cxx} ${config}"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" -DCMAKE_CXX_COMPILER="$cxx" \
    -DZV_WARNINGS_AS_ERRORS=ON -DZV_BUILD_BENCHMARKS=OFF > /dev/null
  cmake --build "$dir" -j2
done
