#!/usr/bin/env bash
# Builds the fuzz programs with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each one for the given number of seconds (default 120), one after another, starting
# from seeds that the program's own writers make and from the target's regression inputs
# (fuzz/regressions/<target>/, the inputs of faults found before; the tests replay them too).
#   scripts/fuzz.sh [seconds-per-target] [target ...]
# Out: fuzz-out/crashes/<target>/ (inputs that failed), fuzz-out/corpus/<target>/ (the grown
# corpus, reused by the next run), fuzz-out/logs/<target>.log. Exit status 1 when any target
# failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
shift || true
bash scripts/install-deps.sh clang libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DORLENTA_FUZZ=ON -DORLENTA_TESTS=OFF -DORLENTA_BENCH=OFF
cmake --build build-fuzz --target fuzz_targets
# Every target the build made, unless some are named.
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for p in build-fuzz/fuzz/fuzz_*; do [ -f "$p" ] && [ -x "$p" ] && targets+=("${p#build-fuzz/fuzz/fuzz_}"); done
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
out=$PWD/fuzz-out
mkdir -p "$out/logs"
failed=()
for t in "${targets[@]}"; do
  program=build-fuzz/fuzz/fuzz_$t
  seeds=$out/seeds/$t corpus=$out/corpus/$t crashes=$out/crashes/$t
  rm -rf "$seeds"
  mkdir -p "$corpus" "$crashes"
  ORLENTA_FUZZ_WRITE_SEEDS=$seeds "$program" >/dev/null
  echo "== $t: ${seconds}s"
  inputs=("$corpus" "$seeds")
  [ -d "fuzz/regressions/$t" ] && inputs+=("$PWD/fuzz/regressions/$t")
  if "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "${inputs[@]}" >"$out/logs/$t.log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$out/logs/$t.log" | sed 's/^/   /'
  else
    failed+=("$t")
    echo "   FAILED, see $out/logs/$t.log; inputs in $crashes/"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Targets that found a fault: ${failed[*]}"
  exit 1
fi
echo "No target found a fault."
