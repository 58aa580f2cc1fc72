#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build for the same number of seconds, one after another.
#   tools/run-fuzzers.sh BUILD_DIR SECONDS [NAME...]
# Each program starts from its seed inputs in tests/fuzz/corpus/<name>/ and from what earlier
# runs found (BUILD_DIR/corpus/<name>/, where new inputs go, so the seeds stay as committed).
# An input that breaks a property is saved as BUILD_DIR/artifacts/<name>/crash-*; reproduce it
# with `BUILD_DIR/tests/fuzz/<name> FILE`. Exits 1 when any program failed.
set -u
cd "$(dirname "$0")/.."
build=${1:?usage: $0 BUILD_DIR SECONDS [NAME...]}
seconds=${2:?usage: $0 BUILD_DIR SECONDS [NAME...]}
shift 2
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in tests/fuzz/fuzz_*.cpp; do
    names+=("$(basename "$source" .cpp)")
  done
fi
failed=()
for name in "${names[@]}"; do
  program="$build/tests/fuzz/$name"
  mkdir -p "$build/corpus/$name" "$build/artifacts/$name"
  touch "$build/artifacts/$name/.started" # what this run saves is newer
  options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1
           -artifact_prefix="$build/artifacts/$name/")
  [ -f "tests/fuzz/$name.dict" ] && options+=(-dict="tests/fuzz/$name.dict")
  echo "== $name for $seconds s"
  if "$program" "${options[@]}" "$build/corpus/$name" "tests/fuzz/corpus/$name" \
      >"$build/$name.log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$build/$name.log" | sed 's/^stat::/   /'
  else
    failed+=("$name")
    echo "   FAILED: $build/$name.log"
    grep -E 'PROPERTY FAILED|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error' \
      -A1 "$build/$name.log" | head -6 | sed 's/^/   /'
    find "$build/artifacts/$name" -type f -newer "$build/artifacts/$name/.started" |
      sed 's/^/   /' | head -5
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz programs that failed: ${failed[*]}"
  exit 1
fi
echo "Every fuzz program ran $seconds s without a failure."
