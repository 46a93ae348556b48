#!/usr/bin/env bash
# Installs what the project needs, checks the format, that each library
# links what it includes and that the code writes no Japanese text of its own,
# then builds the game, its tools, the benchmarks and the whole test suite
# once, in Debug under AddressSanitizer and UndefinedBehaviorSanitizer
# (build/test), runs the suite and checks the code with clang-tidy. A format,
# link, literal or lint finding, a failing test, a sanitizer finding or a
# suite without tests fails the script.
#
# One sanitized build rather than a plain one and a sanitized one: the
# sanitized run finds everything the plain one would, and the whole command
# stays well under 45 minutes on a busy 2-core machine (docs/performance.md).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$repo_root"

# run_suite BUILD_DIR CMAKE_ARGS...
run_suite() {
  local build_dir="$1"
  shift
  local started=$SECONDS
  configure_and_build "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DTINKERLIGHT_TESTS=ON "$@"

  local ctest=(ctest --test-dir "$build_dir" --output-on-failure --no-tests=error
               --parallel "$jobs" --timeout 300)
  if no_display; then
    echo "test: no display is set, so the suite runs under xvfb-run"
    ctest=(xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "${ctest[@]}")
  fi
  local log="$build_dir/ctest.log"
  local status=0
  "${ctest[@]}" 2>&1 | tee "$log" || status=$?

  if grep -q "No tests were found" "$log"; then
    echo "test: ctest found no tests in $build_dir" >&2
    return 1
  fi
  echo "test: $build_dir finished in $((SECONDS - started)) s with status $status"
  return "$status"
}

scripts/install-deps.sh
scripts/check-format.sh
scripts/check-links.py
scripts/check-japanese-literals.py

# The options make every finding fatal; the suppressions cover leaks inside
# system libraries only.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$repo_root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Line tables are all a sanitizer's report needs (file and line of each frame);
# full debug information cost a tenth of the build.
run_suite build/test -DTINKERLIGHT_SANITIZE=ON -DTINKERLIGHT_BENCH=ON -DTINKERLIGHT_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
scripts/check-lint.sh build/test
