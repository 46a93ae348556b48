#!/usr/bin/env bash
# Start-up to the first presented frame, and peak memory, for a scene of the game
# (SCENE, default Game; Title is what a player's start shows) in a window beside
# a bare SDL window. The runs alternate (game, bare, game, ...)
# so both see the same machine load, and each is read back by the same small
# Python step, so each starts on an equally busy processor (a run that starts
# after an idle moment starts slower); medians of each. Needs a display (run
# under xvfb-run -a) and a build of the game (default build/rel).
set -euo pipefail
build=${1:-build/rel}
runs=${RUNS:-21}
scene=${SCENE:-Game}
game=$build/app/tinkerlight
bare=$build/bench/bare_window
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# shellcheck source=bench/startup-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/startup-common.sh"

game_run() {
  "$game" --scene "$scene" --data-dir "$data" --frames 1 --report "$data/r.json" --log-level error --renderer "$1" >/dev/null 2>&1
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print(r["first_frame_ms"], r["peak_memory_mb"])' "$data/r.json"
}

bare_run() {
  "$bare" "$@" >"$data/bare-out.txt"
  read_back "$data/bare-out.txt"
}

for i in $(seq "$runs"); do
  game_run software >>"$data/game-sw.txt"
  bare_run --software >>"$data/bare-sw.txt"
  game_run hardware >>"$data/game-gl.txt"
  bare_run >>"$data/bare.txt"
done

for name in game-sw bare-sw game-gl bare; do
  ms=$(cut -d' ' -f1 "$data/$name.txt" | median)
  mb=$(cut -d' ' -f2 "$data/$name.txt" | median)
  printf '%-8s first frame %8.1f ms   peak memory %6.1f MB   (median of %d)\n' "$name" "$ms" "$mb" "$runs"
done
