#!/usr/bin/env bash
# Every build a user may choose: each configuration with GCC and with clang-14, warnings
# as errors (build only; the suite runs in the presets' builds).
# Usage: tools/build-matrix.sh [compiler:configuration[:module] ...]
#   default: the four configurations (Debug, Release, RelWithDebInfo, MinSizeRel) with
#   g++ and with clang++-14. ":module" builds the module alone (no host, tools or tests).
set -euo pipefail
cd "$(dirname "$0")/.."

builds=("$@")
if [ ${#builds[@]} -eq 0 ]; then
  for cxx in g++ clang++-14; do
    for config in Debug Release RelWithDebInfo MinSizeRel; do builds+=("$cxx:$config"); done
  done
fi
for build in "${builds[@]}"; do
  IFS=: read -r cxx config part <<< "$build"
  host=ON
  case "$part" in
    "") ;;
    module) host=OFF ;;
    *) echo "unknown part '$part' in '$build' (only :module)" >&2; exit 2 ;;
  esac
  dir="build/matrix/${cxx}-${config}${part:+-$part}"
  echo "== ${cxx} ${config}${part:+ ($part alone)}"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" -DCMAKE_CXX_COMPILER="$cxx" \
    -DZV_WARNINGS_AS_ERRORS=ON -DZV_BUILD_BENCHMARKS=OFF -DZV_BUILD_HOST="$host" > /dev/null
  cmake --build "$dir" -j2
done
