#!/usr/bin/env bash
# Installs the build into a scratch prefix, as a user does with
# `cmake --install`, and checks what a desktop reads there with the desktop's
# own validators.
set -euo pipefail
build=$1 id=$2 versie=$3

doel=$(mktemp -d)
trap 'rm -rf "$doel"' EXIT
fout() {
  echo "FOUT: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$doel" >/dev/null

entry=$doel/share/applications/$id.desktop
meta=$doel/share/metainfo/$id.metainfo.xml
[[ -x $doel/bin/versleping ]] || fout "no program in bin/"
desktop-file-validate "$entry"
appstreamcli validate --no-net --explain "$meta"

# The entry, its icon and the metadata all carry the name the program gives
# the window system, or a dock cannot tie the window to them.
grep -qx "Exec=versleping %U" "$entry" || fout "the entry does not start versleping with its files"
grep -qx "MimeType=application/x-versleping;" "$entry" || fout "the entry does not open jobs"

# A job's file is known by its name: the shared MIME database built from
# the installed type gives *.versleping to it.
mime=$doel/share/mime
update-mime-database "$mime"
grep -qx "application/x-versleping:\*.versleping" "$mime/globs" || fout "*.versleping has no type"
grep -q "application/x-versleping" "$mime/subclasses" || fout "a job is not JSON to the desktop"
grep -qx "Icon=$id" "$entry" || fout "the entry's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
  fout "the metadata does not launch $id.desktop"
grep -q "<release version=\"$versie\"" "$meta" || fout "no release entry for $versie"
for taal in summary description; do
  grep -q "<$taal xml:lang=\"nl\">\|<p xml:lang=\"nl\">" "$meta" || fout "no Dutch $taal"
done

iconen=$doel/share/icons/hicolor
[[ -s $iconen/scalable/apps/$id.svg ]] || fout "no scalable icon"
for maat in 16 24 32 48 64 128 256; do
  png=$iconen/${maat}x${maat}/apps/$id.png
  [[ -s $png ]] || fout "no ${maat}px icon"
  # Width and height stand big-endian at bytes 16 and 20 of a PNG.
  read -r breed hoog < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ $breed == "$maat" && $hoog == "$maat" ]] || fout "the ${maat}px icon is ${breed}x$hoog"
done

[[ -s $doel/share/man/man1/versleping.1.gz ]] || fout "no manual page"
[[ -s $doel/share/doc/versleping/copyright ]] || fout "no copyright file"

gezegd=$(QT_QPA_PLATFORM=offscreen "$doel/bin/versleping" --version 2>/dev/null)
[[ $gezegd == "versleping $versie" ]] || fout "--version said: $gezegd"
echo "installed and valid: $id $versie"
