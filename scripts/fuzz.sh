#!/usr/bin/env bash
# Fuzzes the game's own parsers with libFuzzer (clang's -fsanitize=fuzzer, with the address and
# undefined-behaviour sanitizers): the store reader (`store`), the harness script reader
# (`script`) and the replay reader (`replay`). Each target starts from its seed corpus in tests/fuzz/corpus/<target>/ and keeps what
# it finds in <build-dir>/corpus/<target>/, so a later run goes on from there; a crash leaves its
# input in <build-dir>/crashes/ and fails the run.
#
# Usage: scripts/fuzz.sh [--seconds N] [--build-dir DIR] [--jobs N] [store] [script] [replay]
#   --seconds N    how long each target runs (default 60; the test command runs 3)
#   --build-dir    where the fuzzers and their findings go (default build/fuzz)
#   --jobs N       parallel fuzzing processes per target (default 1)
# Replay a crash:  build/fuzz/fuzz_store build/fuzz/crashes/store-crash-...
# Exits 77 (ctest's "skipped") with a message when clang++ is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
build="$root/build/fuzz"
jobs=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    store|script|replay) targets+=("$1"); shift ;;
    *) echo "usage: $0 [--seconds N] [--build-dir DIR] [--jobs N] [store] [script] [replay]" >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(store script replay)

cxx=${CLANGXX:-clang++}
if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz: skipped, $cxx is not installed (apt-get install clang)"
  exit 77
fi

sources_of() {
  case "$1" in
    store) echo "tests/fuzz/store_fuzz.cpp platform/store/store.cpp platform/core/log.cpp" ;;
    script) echo "tests/fuzz/script_fuzz.cpp platform/harness/script_reader.cpp" ;;
    replay) echo "tests/fuzz/replay_fuzz.cpp platform/replay/replay_format.cpp platform/core/reflect.cpp" ;;
  esac
}

mkdir -p "$build/crashes"
status=0
for t in "${targets[@]}"; do
  exe="$build/fuzz_$t"
  srcs=$(sources_of "$t")
  stale=0
  [ -x "$exe" ] || stale=1
  for s in $srcs platform/store/store.h platform/harness/script_reader.h platform/core/reflect.h platform/replay/replay_format.h; do
    [ "$root/$s" -nt "$exe" ] && stale=1
  done
  if [ $stale = 1 ]; then
    echo "fuzz: building $t"
    (cd "$root" && "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined,float-cast-overflow \
      -fno-sanitize-recover=all -I"$root" $srcs -o "$exe")
  fi
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  echo "fuzz: $t for ${seconds}s"
  # The first corpus folder takes the new finds; the seeds in the repository are only read.
  parallel=()
  [ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")  # their logs go to fuzz-N.log here
  if ! (cd "$build" && "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      "${parallel[@]}" -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" \
      "$corpus" "$root/tests/fuzz/corpus/$t") > "$build/$t.log" 2>&1; then
    echo "fuzz: $t FAILED; input kept in $build/crashes/, log in $build/$t.log"
    tail -n 30 "$build/$t.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/$t.log" | sed "s/^/fuzz: $t /" || true
  fi
done
exit $status
