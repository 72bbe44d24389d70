#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, checks it with lintian, then
# unpacks it there (never installs it on the machine) and starts the program
# from it: offscreen, then on a private X display until its window shows.
set -euo pipefail
build=$1 versie=$2

werk=$(mktemp -d)
programma=
trap '[[ -n $programma ]] && kill "$programma" 2>/dev/null; rm -rf "$werk"' EXIT
fout() {
  echo "FOUT: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$werk" >/dev/null
pakket=$(echo "$werk"/versleping_"$versie"_*.deb)
[[ -f $pakket ]] || fout "no package for version $versie"

# Any warning left must be named in the README; there are none, so fail on both.
if ! bevindingen=$(lintian --fail-on error,warning "$pakket" 2>&1); then
  echo "$bevindingen"
  fout "lintian found errors or warnings"
fi
echo "$bevindingen" | grep -v 'root privileges' || true

afhankelijk=$(dpkg-deb -f "$pakket" Depends)
for nodig in fonts-liberation libqt6widgets6 libqt6svg6 libc6; do
  [[ $afhankelijk == *"$nodig"* ]] || fout "Depends lacks $nodig: $afhankelijk"
done
[[ -z $(dpkg-deb --ctrl-tarfile "$pakket" | tar -t | grep -E 'postinst|postrm|preinst|prerm') ]] ||
  fout "the package has maintainer scripts"

dpkg-deb -x "$pakket" "$werk/root"
bin=$werk/root/usr/bin/versleping
gezegd=$(QT_QPA_PLATFORM=offscreen "$bin" --version 2>/dev/null)
[[ $gezegd == "versleping $versie" ]] || fout "--version said: $gezegd"

# Offscreen it must start and keep running: its window is up and waiting.
QT_QPA_PLATFORM=offscreen "$bin" 2>"$werk/offscreen.log" &
programma=$!
sleep 2
kill -0 "$programma" 2>/dev/null || fout "the program ended at once: $(cat "$werk/offscreen.log")"
kill "$programma"
wait "$programma" 2>/dev/null || true
programma=

# On a real X server, its window is mapped with its title.
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  QT_QPA_PLATFORM=xcb "$1" 2>/dev/null &
  for _ in $(seq 100); do
    if xwininfo -name "Varenolit Versleping Dubbelwandig" 2>/dev/null | grep -q IsViewable; then
      kill $!
      exit 0
    fi
    sleep 0.1
  done
  kill $!
  exit 1
' _ "$bin" || fout "the unpacked program showed no window"
echo "package $(basename "$pakket") is clean, unpacks and starts"
