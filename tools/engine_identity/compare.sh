#!/usr/bin/env bash
# Holds two builds of gehaltor-cli to the same output: every case of a random batch in JSON,
# and the calculation trace of a share of them, byte for byte.
#   tools/engine_identity/compare.sh OLD_CLI NEW_CLI [CASES=200000] [TRACES=400] [SEED=1]
set -euo pipefail
old=$1 new=$2 cases=${3:-200000} traces=${4:-400} seed=${5:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GEHALTOR_HOME=$work/home LANG=C.UTF-8
mkdir -p "$GEHALTOR_HOME"

python3 "$here/gen_cases.py" "$cases" --seed "$seed" >"$work/cases.txt"
"$old" --batch --json <"$work/cases.txt" >"$work/old.jsonl" 2>"$work/old.err" || true
"$new" --batch --json <"$work/cases.txt" >"$work/new.jsonl" 2>"$work/new.err" || true
status=0
if cmp -s "$work/old.jsonl" "$work/new.jsonl" && cmp -s "$work/old.err" "$work/new.err"; then
    echo "batch: $cases cases identical ($(wc -c <"$work/new.jsonl") bytes)"
else
    status=1
    line=$(cmp "$work/old.jsonl" "$work/new.jsonl" | sed -n 's/.*line \([0-9]*\).*/\1/p')
    echo "batch: first difference in case ${line:-?}: $(sed -n "${line:-1}p" "$work/cases.txt")"
    diff <(sed -n "${line:-1}p" "$work/old.jsonl" | tr ',' '\n') \
         <(sed -n "${line:-1}p" "$work/new.jsonl" | tr ',' '\n') | head -20
fi

# The trace only stands alone on the command line: one process per case.
head -n "$traces" "$work/cases.txt" >"$work/trace-cases.txt"
n=0
while read -r line; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    a=$("$old" --json --trace $line 2>&1 || true)
    # shellcheck disable=SC2086
    b=$("$new" --json --trace $line 2>&1 || true)
    if [ "$a" != "$b" ]; then
        status=1
        echo "trace: case $n differs: $line"
        diff <(tr ',' '\n' <<<"$a") <(tr ',' '\n' <<<"$b") | head -20
        break
    fi
done <"$work/trace-cases.txt"
[ $status -eq 0 ] && echo "trace: $n cases identical"
exit $status
