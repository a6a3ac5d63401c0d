#!/bin/bash
# A fuzzing campaign: every libFuzzer target of a build (configured with -DZARN_FUZZ=ON and
# built) runs for the given time from packmaker's seeds, and a table reports per target its
# executions and findings. The corpus each target grows is kept for the next campaign.
#
#   bash scripts/fuzz.sh SECONDS [PARALLEL] [BUILD_FOLDER] [TARGET...]
#
# SECONDS per target; PARALLEL targets at a time (default 2); BUILD_FOLDER default "build".
# Findings (crash-, leak-, timeout-, oom- files) land in BUILD/fuzz-campaign/<target>/findings;
# the exit code is 1 when there is any.
set -u
seconds=${1:?usage: fuzz.sh SECONDS [PARALLEL] [BUILD_FOLDER] [TARGET...]}
parallel=${2:-2}
build=${3:-build}
shift $(( $# < 3 ? $# : 3 ))
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd) || exit 2
seeds=$build/fuzz-seeds
out=$build/fuzz-campaign
mkdir -p "$out"

# name and seed folder of every target, from the list the build uses
mapfile -t targets < <(sed -n 's/^zarn_fuzz_target(\([a-z0-9_]*\) \([a-z0-9_]*\) .*/\1 \2/p' "$root/tests/fuzz/targets.cmake")
wanted=("$@")

run_one() {
    local name=$1 seedDir=$2 binary
    binary=$(find "$build" -path '*standalone/fuzz_'"$name" -type f -perm -u+x | head -n 1)
    local dir=$out/$name
    mkdir -p "$dir/corpus" "$dir/findings"
    if [ -z "$binary" ]; then
        echo "missing" > "$dir/status"
        return
    fi
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=524288 -print_final_stats=1 \
        -artifact_prefix="$dir/findings/" "$dir/corpus" "$seeds/$seedDir" > "$dir/log" 2>&1
    echo "$?" > "$dir/status"
}
export -f run_one
export build out seeds seconds

for t in "${targets[@]}"; do
    name=${t%% *}
    if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $name " ]]; then continue; fi
    echo "$t"
done | xargs -P "$parallel" -L 1 bash -c 'run_one "$0" "$1"'

found=0
printf '%-10s %8s %14s %10s %8s %9s\n' target seconds executions "exec/s" corpus findings
for t in "${targets[@]}"; do
    name=${t%% *}
    if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $name " ]]; then continue; fi
    dir=$out/$name
    if [ "$(cat "$dir/status" 2>/dev/null)" = missing ]; then
        printf '%-10s %s\n' "$name" "not built"
        found=1
        continue
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -n 1)
    corpus=$(find "$dir/corpus" -type f | wc -l)
    findings=$(find "$dir/findings" -type f | wc -l)
    [ "$findings" -gt 0 ] && found=1
    printf '%-10s %8s %14s %10s %8s %9s\n' "$name" "$seconds" "${execs:-?}" "${rate:-?}" "$corpus" "$findings"
done
exit $found
