#!/usr/bin/env bash
# Start-up to the first presented frame, and peak memory, for the game in a
# window beside a bare SDL window, measured in the same run. Needs a display
# (run under xvfb-run -a) and a build of the game (default build/rel).
set -euo pipefail
build=${1:-build/rel}
runs=${RUNS:-15}
game=$build/app/tinkerlight
bare=$build/bench/bare_window
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

for i in $(seq "$runs"); do
  "$game" --data-dir "$data" --frames 1 --report "$data/r.json" --log-level error --renderer hardware >/dev/null 2>&1
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print(r["first_frame_ms"], r["peak_memory_mb"])' "$data/r.json"
done > "$data/game-gl.txt"
for i in $(seq "$runs"); do
  "$game" --data-dir "$data" --frames 1 --report "$data/r.json" --log-level error --renderer software >/dev/null 2>&1
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print(r["first_frame_ms"], r["peak_memory_mb"])' "$data/r.json"
done > "$data/game-sw.txt"
for i in $(seq "$runs"); do "$bare"; done > "$data/bare.txt"
for i in $(seq "$runs"); do "$bare" --software; done > "$data/bare-sw.txt"

for name in game-sw game-gl bare-sw bare; do
  ms=$(cut -d' ' -f1 "$data/$name.txt" | median)
  mb=$(cut -d' ' -f2 "$data/$name.txt" | median)
  printf '%-8s first frame %8.1f ms   peak memory %6.1f MB   (median of %d)\n' "$name" "$ms" "$mb" "$runs"
done
