#!/usr/bin/env bash
# The site as release archives, versleping-web-<version>.tar.gz and .zip,
# each with one folder of that name. The same commit gives the same bytes:
# every file carries the commit's time (or SOURCE_DATE_EPOCH), names go in
# byte order, no owner is recorded, and the gzip header holds no time.
# Run: web-dist.sh <site folder> <output folder> <version>
set -euo pipefail
site=$1
uit=$(cd "$2" && pwd)
naam=versleping-web-$3
tijd=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}

werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
mkdir "$werk/$naam"
cp -R "$site"/. "$werk/$naam"/
chmod -R u=rwX,go=rX "$werk/$naam"
find "$werk/$naam" -exec touch -h -d "@$tijd" {} +

cd "$werk"
rm -f "$uit/$naam.tar.gz" "$uit/$naam.zip"
find "$naam" -print0 | LC_ALL=C sort -z |
  tar --null --no-recursion -T - --format=gnu --owner=0 --group=0 --numeric-owner -cf - |
  gzip -9n > "$uit/$naam.tar.gz"
find "$naam" | LC_ALL=C sort | TZ=UTC zip -X -q -9 -@ "$uit/$naam.zip"
echo "$uit/$naam.tar.gz"
echo "$uit/$naam.zip"
