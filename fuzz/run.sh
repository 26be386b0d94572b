#!/usr/bin/env bash
# Fuzzes one target for a number of minutes, starting from the seed corpus
# kept in the repository; new inputs go to build-fuzz/corpus/TARGET.
#   fuzz/run.sh read_amount 30
#   fuzz/run.sh single_to_text 30
# Needs clang and its runtime (apt-get install clang libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
target=${1:?usage: fuzz/run.sh read_amount|single_to_text MINUTES}
minutes=${2:-10}
build=build-fuzz
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -g -O1"
CXX=clang++ cmake -S . -B "$build" -DTOVRIN_BUILD_FUZZERS=ON -DTOVRIN_BUILD_WINDOW=OFF \
  -DTOVRIN_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target "${target}_fuzzer" --parallel "$(nproc)"
mkdir -p "$build/corpus/$target"
exec "$build/fuzz/${target}_fuzzer" -max_total_time=$((minutes * 60)) -print_final_stats=1 \
  -max_len=4096 "$build/corpus/$target" "fuzz/corpus/$target"
