#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, fuzz preset) and runs each for a short
# time, all at once: FUZZ_SECONDS (default 30) per target.
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${FUZZ_SECONDS:-30}"
ls fuzz/*.cpp >/dev/null 2>&1 || { echo "fuzz: no targets"; exit 0; }
targets=()
for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
# Only the fuzz targets and the libraries they link: the rest of the tree is
# built and tested by the default preset.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}" -- -l"$(nproc)"
pids=()
names=()
mkdir -p build/fuzz/logs
for src in fuzz/*.cpp; do
  n="$(basename "$src" .cpp)"
  corpus="build/fuzz/corpus/$n"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$n" ] && seeds=("fuzz/corpus/$n")
  ( cd build/fuzz && "fuzz/$n" -max_total_time="$secs" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
      -timeout=10 -artifact_prefix="logs/$n-" "../../$corpus" "${seeds[@]/#/../../}" \
      >"logs/$n.log" 2>&1 ) &
  pids+=($!)
  names+=("$n")
done
fail=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: ok ($(grep -c . "build/fuzz/logs/${names[$i]}.log") log lines)"
  else
    echo "fuzz ${names[$i]}: FAILED"; tail -40 "build/fuzz/logs/${names[$i]}.log"; fail=1
  fi
done
exit $fail
