# shellcheck shell=bash
# Shared by play.sh and test.sh; sourced, not run.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${TINKERLIGHT_JOBS:-$(nproc)}"

# configure_and_build BUILD_DIR CMAKE_ARGS...
configure_and_build() {
  local build_dir="$1"
  shift
  cmake -S "$repo_root" -B "$build_dir" -G Ninja "$@"
  cmake --build "$build_dir" --parallel "$jobs"
}

# True when no display is there for windows to open on.
no_display() {
  [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]
}
