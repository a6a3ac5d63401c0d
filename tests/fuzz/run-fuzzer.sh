#!/bin/sh
# run-fuzzer.sh FUZZER SEEDS WORK SECONDS: a short run from the seeds; any finding fails the test.
# Inputs may grow to the sizes real files have (a pack or a movie of a few hundred KB).
set -e
rm -rf "$3"
mkdir -p "$3" "$2"
exec "$1" -max_total_time="$4" -timeout=10 -rss_limit_mb=2048 -max_len=524288 -print_final_stats=1 "$3" "$2"
