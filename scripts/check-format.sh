#!/usr/bin/env bash
# Fails when a C++ file of the project differs from .clang-format's style.
# `scripts/check-format.sh --fix` rewrites the files instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# The list is taken first and checked on its own: read through a process
# substitution, a failing git (or none at all) would leave an empty list that
# passes without checking anything.
listing="$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')" || {
  echo "format: git could not list the project's files (is git installed and is this a checkout?)" >&2
  exit 1
}
mapfile -t files <<<"$listing"
if [[ -z "$listing" ]]; then
  echo "format: no C++ files found to check" >&2
  exit 1
fi
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "format: the files above differ from .clang-format; scripts/check-format.sh --fix rewrites them" >&2
  exit 1
fi
echo "format: ${#files[@]} files match .clang-format"
