#!/usr/bin/env bash
# Checks with clang-format the C++ files that the commits since BASE touch
# (default: the last commit). Usage: tools/check_format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
base="${1:-HEAD~1}"
if ! git rev-parse --verify --quiet "$base" >/dev/null; then
    echo "check_format: no commit $base, nothing to compare"
    exit 0
fi
mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" HEAD -- '*.h' '*.cpp' | grep -v '^build/' || true)
if [ "${#files[@]}" -eq 0 ]; then
    echo "check_format: no C++ file touched since $base"
    exit 0
fi
clang-format --dry-run -Werror "${files[@]}"
echo "check_format: ${#files[@]} files formatted"
