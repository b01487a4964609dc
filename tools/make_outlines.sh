#!/usr/bin/env bash
# Regenerates data/WorldOutlineData.dat and data/MarsOutlineData.dat.
# Needs GMT and the GSHHG shorelines (Debian: gmt, gmt-gshhg-low, both installed here
# on demand); the program and its tests need only the generated files.
# The source data and its licence are documented in tools/make_outlines.py.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
missing=()
for p in gmt gmt-gshhg-low; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
exec python3 "$here/make_outlines.py" --out "$here/../data" "$@"
