#!/usr/bin/env bash
# Installs what the game needs, builds it (Release, build/release) and starts
# it; arguments go to the game, e.g. ./scripts/play.sh --help
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$repo_root"

if [[ ! -f app/main.cpp ]]; then
  echo "play: app/main.cpp does not exist yet, so there is no game program to build." >&2
  exit 1
fi

scripts/install-deps.sh
configure_and_build build/release -DCMAKE_BUILD_TYPE=Release \
  -DTINKERLIGHT_SANITIZE=OFF -DTINKERLIGHT_TESTS=OFF -DTINKERLIGHT_BENCH=OFF

game=build/release/app/tinkerlight
if [[ ! -x "$game" ]]; then
  echo "play: the build finished but $game was not produced." >&2
  exit 1
fi
if no_display && [[ -z "${SDL_VIDEODRIVER:-}" ]]; then
  echo "play: no DISPLAY or WAYLAND_DISPLAY is set; the window may not open (try: xvfb-run -a $0)." >&2
fi
exec "$game" "$@"
