#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, fuzz preset) and runs each for
# FUZZ_SECONDS (default 30), FUZZ_JOBS of them side by side (default: the
# number of cores). FUZZ_TARGETS (names, blank-separated) runs only those.
# Every seed of fuzz/corpus/<target>/ runs first, so the reproducers kept
# there are checked on every run. Any finding (a crash, a sanitizer report,
# a time-out, an allocation beyond the limits) fails the run; its input is
# kept in build/fuzz/findings/ and the command that replays it is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${FUZZ_SECONDS:-30}"
jobs="${FUZZ_JOBS:-$(nproc)}"
ls fuzz/*.cpp >/dev/null 2>&1 || { echo "fuzz: no targets"; exit 0; }
targets=()
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

# Inputs that need more room than libFuzzer's default (nested JSON,
# templates, archives, pictures, tables).
max_len() {
  case "$1" in
    bundle_bytes|script_bundle|template|picture_decode|game_tables|update_archive) echo 65536 ;;
    json_lookup|l10n_tables|first_res_list|server_list|settings|prefs_keystore|version_file|app_param|update_manifest|story_waves|tree_asset) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

# Only the fuzz targets and the libraries they link: the rest of the tree is
# built and tested by the default preset.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}" -- -l"$(nproc)"

out=build/fuzz
mkdir -p "$out/logs" "$out/findings"
# Every sanitizer report ends the run with an error (the preset also makes
# them unrecoverable); leaks are reported too.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"

run_one() {
  local n="$1" corpus="$out/corpus/$1"
  mkdir -p "$corpus"
  rm -f "$out/findings/$n-"*
  local args=(-max_total_time="$secs" -max_len="$(max_len "$n")" -rss_limit_mb=2048 -malloc_limit_mb=1024
    -timeout=10 -print_final_stats=1 -artifact_prefix="$out/findings/$n-")
  [ -f "fuzz/$n.dict" ] && args+=(-dict="fuzz/$n.dict")
  local seeds=()
  [ -d "fuzz/corpus/$n" ] && seeds=("fuzz/corpus/$n")
  "$out/fuzz/$n" "${args[@]}" "$corpus" "${seeds[@]}" >"$out/logs/$n.log" 2>&1
}

report() {
  local n="$1" status="$2" log="$out/logs/$1.log"
  local found
  found="$(ls "$out/findings/$n-"* 2>/dev/null || true)"
  # A report that did not stop the run still counts.
  if [ "$status" -ne 0 ] || [ -n "$found" ] ||
      grep -qE "runtime error:|ERROR: (Address|Leak|Undefined)Sanitizer|ERROR: libFuzzer" "$log"; then
    echo "fuzz $n: FAILED (exit $status)"
    tail -40 "$log"
    for f in $found; do echo "fuzz $n: input kept in $f; replay: $out/fuzz/$n $f"; done
    return 1
  fi
  local runs
  runs="$(grep -oE "stat::number_of_executed_units: *[0-9]+" "$log" | grep -oE "[0-9]+$" || echo "?")"
  echo "fuzz $n: ok ($runs runs in ${secs} s)"
}

declare -A pid_of=()
fail=0
finish_one() {
  local done_pid status=0
  wait -n -p done_pid "${!pid_of[@]}" || status=$?
  report "${pid_of[$done_pid]}" "$status" || fail=1
  unset "pid_of[$done_pid]"
}
for n in "${targets[@]}"; do
  while [ "${#pid_of[@]}" -ge "$jobs" ]; do finish_one; done
  run_one "$n" &
  pid_of[$!]="$n"
done
while [ "${#pid_of[@]}" -gt 0 ]; do finish_one; done
exit $fail
