#!/bin/sh
# Regenerates tests/golden/golden.txt: runs kelvara-headless with the key script of
# every scene in tests/golden/scripts.txt and records its state and screen hashes.
# Run it only when a change of behaviour is meant, and say why in the commit.
#
#   tools/regen_golden.sh [path/to/kelvara-headless]
#
# The default program is build/release/kelvara-headless under the source folder.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
headless=${1:-$root/build/release/kelvara-headless}
case $headless in /*) ;; *) headless=$(pwd)/$headless ;; esac
[ -x "$headless" ] || { echo "regen_golden: no program at $headless" >&2; exit 1; }
scripts=$root/tests/golden/scripts.txt
out=$root/tests/golden/golden.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tmp=$work/golden.txt
{
  echo "# Golden traces: scene, state hash and screen hash after its script in scripts.txt."
  echo "# Made by tools/regen_golden.sh; the test tests/golden/golden_test.cpp compares."
} > "$tmp"
grep -v '^#' "$scripts" | grep ':' | while IFS= read -r line; do
  name=${line%%:*}
  words=${line#*:}
  # shellcheck disable=SC2086
  json=$(cd "$work" && "$headless" $words)
  state=$(printf '%s\n' "$json" | sed -n 's/.*"state_hash": "\([0-9a-f]*\)".*/\1/p')
  screen=$(printf '%s\n' "$json" | sed -n 's/.*"screen_hash": "\([0-9a-f]*\)".*/\1/p')
  [ -n "$state" ] && [ -n "$screen" ] || { echo "regen_golden: no hashes for $name: $json" >&2; exit 1; }
  echo "$name $state $screen" >> "$tmp"
  echo "$name $state $screen"
done
mv "$tmp" "$out"
