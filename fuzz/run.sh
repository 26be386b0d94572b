#!/usr/bin/env bash
# Fuzzes one target for a number of minutes, starting from the seed corpus
# kept in the repository; new inputs go to build-fuzz/corpus/TARGET.
#   fuzz/run.sh read_amount 30
#   fuzz/run.sh single_to_text 30
#   fuzz/run.sh calculate 30
# Afterwards, `fuzz/run.sh TARGET merge` minimises what was found together
# with the kept seeds (libFuzzer's -merge=1) into fuzz/corpus/TARGET.
# Needs clang and its runtime (apt-get install clang libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
target=${1:?usage: fuzz/run.sh read_amount|single_to_text|calculate MINUTES|merge}
minutes=${2:-10}
build=build-fuzz
# The "fuzz" preset: the sanitizers and the coverage come from the CMake
# files, and the build type's own flags are replaced, so -O1 is what the
# compiler is given.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${target}_fuzzer" --parallel "$(nproc)"
fuzzer=$build/fuzz/${target}_fuzzer
mkdir -p "$build/corpus/$target"

if [[ $minutes == merge ]]; then
  merged=$(mktemp -d)
  "$fuzzer" -merge=1 -max_len=4096 "$merged" "fuzz/corpus/$target" "$build/corpus/$target"
  rm -rf "fuzz/corpus/$target"
  mv "$merged" "fuzz/corpus/$target"
  chmod 755 "fuzz/corpus/$target"
  echo "fuzz/corpus/$target: $(ls "fuzz/corpus/$target" | wc -l) inputs"
  exit 0
fi
exec "$fuzzer" -max_total_time=$((minutes * 60)) -print_final_stats=1 \
  -max_len=4096 "$build/corpus/$target" "fuzz/corpus/$target"
