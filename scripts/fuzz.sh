#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, libFuzzer programs in the sanitizer build,
# build-asan/, which clang compiles with the address and undefined-behaviour
# sanitizers) and runs each for a while, starting from seeds taken from data/
# and fuzz/seeds/. The targets run side by side, one a core (FUZZ_JOBS, the
# number of cores by default), so the run takes about SECONDS for every
# FUZZ_JOBS targets.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 30)
# A target that crashes or breaks a property fails the script; the input is
# printed in base64, so the log alone replays it:
#   base64 -d > crash <<< '...'; build-asan/bin/<target> crash
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=${FUZZ_JOBS:-$(nproc)}

if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^GAME_FUZZ:BOOL=ON$' build-asan/CMakeCache.txt; then
  echo "build-asan/ is a sanitizer build without the fuzz targets (configured before they joined it);" \
    "remove it and run again" >&2
  exit 1
fi
bash scripts/build.sh --sanitize fuzzers
targets=()
for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seed TARGET FILE...: copies the files into the target's starting corpus,
# each named after its path.
seed() {
  local target=$1 file
  shift
  mkdir -p "$work/$target"
  for file in "$@"; do cp "$file" "$work/$target/${file//[\/ ]/_}"; done
}
# seed_found TARGET FIND_ARGUMENTS...: seeds the target with the files find
# lists; a template folder's name may hold a space.
seed_found() {
  local target=$1 files
  shift
  mapfile -d '' files < <(find "$@" -type f -print0)
  seed "$target" "${files[@]}"
}
# Small texts mutate quickly; the large tables are the table target's seeds.
seed_found fuzz_json data -name '*.json' -size -32k
seed fuzz_json fuzz/seeds/json/* fuzz/seeds/save/filled-account.json
seed fuzz_save fuzz/seeds/save/*
seed fuzz_terms data/i18n/*.txt
seed_found fuzz_sound data/audio -name '*.tone.json'
seed fuzz_lzma fuzz/seeds/lzma/*
seed fuzz_cloud_record fuzz/seeds/cloud_record/*
seed_found fuzz_script tests/e2e tests/fixtures -name '*.jsonl' -size -16k
seed fuzz_settings fuzz/seeds/settings/*
seed fuzz_remote_config fuzz/seeds/remote_config/*
seed fuzz_cloud_rows fuzz/seeds/cloud_rows/*
seed fuzz_bundle fuzz/seeds/bundle/*
seed fuzz_bundle_list fuzz/seeds/bundle_list/*
seed fuzz_time_lookup fuzz/seeds/time_lookup/*
seed fuzz_version_check data/config/VersionConstant.json fuzz/seeds/version_check/*
seed fuzz_ai_asset fuzz/seeds/ai_asset/*
seed fuzz_skill_records fuzz/seeds/skill_records/*
seed_found fuzz_fighter_template data/templates/Characters -name '*_Prefab.json' -size -8k
# A table input is the table's name, a line break and its text.
seed fuzz_config
for table in data/config/*.json; do
  name=$(basename "$table" .json)
  { printf '%s\n' "$name"; cat "$table"; } > "$work/fuzz_config/$name"
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

# run TARGET: fuzzes the target for the given time; its log and exit status
# go to the work folder.
run() {
  local target=$1 rc=0
  mkdir -p "$work/$target"
  build-asan/bin/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/$target-" "$work/$target" >"$work/$target.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$target.rc"
}
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  run "$target" &
  running=$((running + 1))
done
wait

failed=()
for target in "${targets[@]}"; do
  log="$work/$target.log"
  if [ "$(cat "$work/$target.rc")" -eq 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${runs:-?} runs in $seconds s, no crash"
  else
    failed+=("$target")
    echo "$target: FAILED"
    grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$log" | tail -n 80
    for input in "$work/$target"-*; do
      [ -f "$input" ] || continue
      echo "Input of $target ($(basename "$input"), $(wc -c <"$input") bytes), base64:"
      base64 -w 0 "$input"
      echo
    done
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
