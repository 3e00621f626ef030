#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, ASan, UBSan) and runs each for
# FUZZ_SECONDS (default 30) on a scratch copy of its seed corpus in tests/fuzz/corpus/<target>,
# so the committed seeds never change. A crash stops the script with the failing input in
# build/fuzz/artifacts/; add it as a case of the normal tests, then mend the code.
# Arguments name the targets to run (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${FUZZ_SECONDS:-30}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_bignum fuzz_prefs fuzz_tables fuzz_native_inbox)
fi

echo "== fuzz =="
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  work=$(mktemp -d)
  log="$artifacts/$target.log"
  echo "-- $target: ${seconds} s"
  status=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$work" "tests/fuzz/corpus/$target" \
      >"$log" 2>&1 || status=$?
  rm -rf "$work"
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target failed (exit $status); the input is in $artifacts/, the output in $log" >&2
    exit 1
  fi
done
