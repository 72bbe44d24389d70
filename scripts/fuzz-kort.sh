#!/usr/bin/env bash
# A short fuzz run for `make test`: a fixed number of inputs from the seed
# corpus on, in a scratch folder. Says how many inputs it tried; a broken
# promise fails the run and leaves the input that broke it in the scratch
# folder's place, printed below.
set -euo pipefail
doel=$1 corpus=$2 aantal=$3 wat=$4 grens=${5:-120}

werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
# An input that takes longer than the limit (seconds, two minutes unless
# given) is a finding too.
if ! "$doel" -runs="$aantal" -timeout="$grens" -artifact_prefix="$werk/" "$werk" "$corpus" >"$werk/log" 2>&1; then
  cat "$werk/log"
  for gevonden in "$werk"/crash-* "$werk"/leak-* "$werk"/timeout-*; do
    [[ -e $gevonden ]] && echo "input that broke it (base64): $(base64 -w0 "$gevonden")"
  done
  exit 1
fi
read -r runs seconden < <(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$werk/log" | tail -1 |
  awk '{print $2, $5}')
echo "fuzz: tried $runs inputs in ${seconden}s on $wat; no promise broken"
