#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy's checks over every C++ file of the game,
# the engine, the content tools and the benchmarks that BUILD_DIR compiles
# (default build/test), their headers included, and fails on any finding. The
# tests are held by the compiler's warnings alone: each includes GoogleTest,
# whose parsing made their lint a third of the whole test command on two cores. BUILD_DIR must be configured: the checks read its
# compile_commands.json, so they see each file as the compiler does.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$repo_root"

build_dir="${1:-build/test}"
database="$build_dir/compile_commands.json"
if [[ ! -f "$database" ]]; then
  echo "lint: $database is missing; configure the build first (cmake -S . -B $build_dir -G Ninja)" >&2
  exit 1
fi

# Only the files of this worktree, never the build folder's own sources.
root_pattern="$(printf '%s' "$repo_root" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
log="$build_dir/clang-tidy.log"
status=0
# GCC's own warning options mean nothing to clang; the rest of each command is
# taken as it is.
run-clang-tidy -p "$build_dir" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  "^$root_pattern/(app|bench|content|src)/" >"$log" 2>&1 || status=$?
sed -i -E 's/\x1b\[[0-9;]*m//g' "$log"  # run-clang-tidy always colours its output

# run-clang-tidy echoes each command line; the findings are what matters.
findings="$({ grep -E '(warning|error):' "$log" || true; } | sort -u | wc -l)"
if ((status != 0 || findings > 0)); then
  grep -vE '^(/usr/bin/)?clang-tidy(-[0-9]+)? ' "$log" | grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated' >&2 || true
  echo "lint: clang-tidy found $findings problem(s) (full log: $log)" >&2
  exit 1
fi
checked="$(grep -cE '^(/usr/bin/)?clang-tidy(-[0-9]+)? ' "$log" || true)"
if ((checked == 0)); then
  echo "lint: clang-tidy checked no files (full log: $log)" >&2
  exit 1
fi
echo "lint: $checked files pass .clang-tidy's checks"
