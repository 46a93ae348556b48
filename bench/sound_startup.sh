#!/usr/bin/env bash
# Start-up to the first presented frame, and peak memory, of the game scene in
# a window with the software renderer: without and with the sound manager,
# beside a bare SDL window, interleaved in one run. Needs a display (run under
# xvfb-run -a) and a build (default build/rel).
set -euo pipefail
build=${1:-build/rel}
runs=${RUNS:-15}
scene=$build/bench/sound_startup
bare=$build/bench/bare_window
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# shellcheck source=bench/startup-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/startup-common.sh"

run() {
  local out=$1
  shift
  "$@" >"$data/out.txt"
  read_back "$data/out.txt" >>"$data/$out.txt"
}

for i in $(seq "$runs"); do
  run bare-sw "$bare" --software
  run scene "$scene"
  run scene-sound "$scene" --with-sound
done

for name in bare-sw scene scene-sound; do
  ms=$(cut -d' ' -f1 "$data/$name.txt" | median)
  mb=$(cut -d' ' -f2 "$data/$name.txt" | median)
  printf '%-12s first frame %8.1f ms   peak memory %6.1f MB   (median of %d)\n' "$name" "$ms" "$mb" "$runs"
done
sound=$(cut -d' ' -f3 "$data/scene-sound.txt" | median)
printf 'the sound manager taking charge and starting the music: %.2f ms of the frame thread (median)\n' "$sound"
