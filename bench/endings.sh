#!/usr/bin/env bash
# Headless frames a second of each ending played by its playthrough part (the bad end, the solo
# end, the repair end; tests/app/playthrough), beside the walking frame of scene_bench in the same
# run. The saves the endings start from are made once by playing the parts before them from a fresh
# save; then the walking benchmark and the three endings take turns RUNS times, each ending on a
# fresh copy of its save, so all see the same machine load. A part's figure is its program's own
# frame work (the report's average_frame_ms), title and load included; its `shot` lines are left
# out, so no frame is drawn. Medians of each. Needs a build with the benchmarks (default build/rel).
set -euo pipefail
build=${1:-build/rel}
runs=${RUNS:-5}
game=$build/app/tinkerlight
scenes=$build/bench/scene_bench
parts="$(dirname "${BASH_SOURCE[0]}")/../tests/app/playthrough"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=bench/startup-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/startup-common.sh"

# Plays PART on the save in DATA; prints its frames a second and its frame count.
play() {
  grep -v '^shot ' "$parts/$1.script" >"$work/$1.script"
  if ! "$game" --headless --window 1920x1080 --data-dir "$2" --log-level error --script "$work/$1.script" \
    --report "$work/report.json" >"$work/out.txt" 2>&1; then
    echo "endings: $1 failed:" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print(1000 / r["average_frame_ms"], r["frames"])' \
    "$work/report.json"
}

walking() {
  "$scenes" --benchmark_filter='BM_GameSceneWalkingFrame$' --benchmark_format=json 2>/dev/null |
    python3 -c 'import json,sys; print(json.load(sys.stdin)["benchmarks"][0]["frames_per_second"])'
}

for part in first-start village bugy-events; do play "$part" "$work/events" >/dev/null; done
cp -r "$work/events" "$work/mirror"
play castle-after-events "$work/mirror" >/dev/null

for _ in $(seq "$runs"); do
  walking >>"$work/walking.txt"
  for ending in bad-end:events solo-end:mirror repair-end:mirror; do
    rm -rf "$work/run"
    cp -r "$work/${ending#*:}" "$work/run"
    play "${ending%%:*}" "$work/run" >>"$work/${ending%%:*}.txt"
  done
done

printf '%-12s %18s %8s\n' what frames/second frames
printf '%-12s %18.0f %8s\n' walking "$(median <"$work/walking.txt")" -
for ending in bad-end solo-end repair-end; do
  printf '%-12s %18.0f %8s\n' "$ending" "$(cut -d' ' -f1 "$work/$ending.txt" | median)" \
    "$(cut -d' ' -f2 "$work/$ending.txt" | median)"
done
