#!/bin/sh
# Regenerates tests/golden/impact_stats.golden: runs the impact-probability
# demonstration at its entry speed (30 km/s) to the result view with
# kelvara-headless, in a folder with the Earth's coastline, and records the state
# and screen hashes and the angle histogram. Run it only when a change of
# behaviour is meant, and say why in the commit.
#
#   tools/regen_impact_golden.sh [path/to/kelvara-headless]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
headless=${1:-$root/build/release/kelvara-headless}
case $headless in /*) ;; *) headless=$(pwd)/$headless ;; esac
[ -x "$headless" ] || { echo "regen_impact_golden: no program at $headless" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/data/WorldOutlineData.dat" "$work/"
script=$(grep -v '^#' "$root/tests/golden/impact_stats.script")
# shellcheck disable=SC2086
json=$(cd "$work" && "$headless" --state state.json --arrays AngleHistogramCount $script)
state=$(printf '%s\n' "$json" | sed -n 's/.*"state_hash": "\([0-9a-f]*\)".*/\1/p')
screen=$(printf '%s\n' "$json" | sed -n 's/.*"screen_hash": "\([0-9a-f]*\)".*/\1/p')
histogram=$(python3 -c 'import json,sys; a=json.load(open(sys.argv[1]))["AngleHistogramCount"]; print(" ".join(str(int(v)) for v in a[:21]))' "$work/state.json")
{
  echo "# The impact-probability demonstration at 30 km/s to its result view (the script of"
  echo "# impact_stats.script): state hash, screen hash, AngleHistogramCount bins 0 to 20."
  echo "# Made by tools/regen_impact_golden.sh; tests/impact_stats/demo_scene_test.cpp compares."
  echo "state $state"
  echo "screen $screen"
  echo "histogram $histogram"
} > "$root/tests/golden/impact_stats.golden"
cat "$root/tests/golden/impact_stats.golden"
