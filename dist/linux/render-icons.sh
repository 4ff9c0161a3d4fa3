#!/usr/bin/env bash
# Renders the hicolor PNG icons from the scalable one with rsvg-convert
# (Debian package librsvg2-bin). The PNGs are kept in the repository, so the
# build needs no renderer; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" org.kestravo.Kestravo.svg -o "org.kestravo.Kestravo-$size.png"
done
