#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, checks it with lintian and
# its program for Debian's hardening, then unpacks it there (never installs
# it on the machine) and starts the program from it: offscreen, then on a
# private X display until its window shows.
set -euo pipefail
build=$1 versie=$2 readme=$3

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

# No errors or warnings; any other tag left, informational ones included,
# must be named in the README.
if ! bevindingen=$(lintian --display-info --fail-on error,warning "$pakket" 2>&1); then
  echo "$bevindingen"
  fout "lintian found errors or warnings"
fi
echo "$bevindingen" | grep -v 'root privileges' || true
for tag in $(echo "$bevindingen" | awk '/^[EWIPX]: /{print $3}' | sort -u); do
  grep -q "\`$tag\`" "$readme" || fout "lintian tag $tag is not named in the README"
done

afhankelijk=$(dpkg-deb -f "$pakket" Depends)
for nodig in fonts-liberation qt6-translations-l10n libqt6widgets6 libqt6svg6 libc6; do
  [[ $afhankelijk == *"$nodig"* ]] || fout "Depends lacks $nodig: $afhankelijk"
done
[[ -z $(dpkg-deb --ctrl-tarfile "$pakket" | tar -t | grep -E 'postinst|postrm|preinst|prerm') ]] ||
  fout "the package has maintainer scripts"

dpkg-deb -x "$pakket" "$werk/root"
bin=$werk/root/usr/bin/versleping

# Hardened as Debian builds its own: bound at once and read-only after
# relocation, fortified calls, a stack protector; stripped, compiler notes too.
readelf -dW "$bin" | grep -qE 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' || fout "not linked with -z now"
readelf -lW "$bin" | grep -q GNU_RELRO || fout "no read-only relocations (relro)"
symbolen=$(readelf --dyn-syms -W "$bin")
grep -qE '__[a-z0-9_]+_chk@' <<<"$symbolen" || fout "no fortified call"
grep -q '__stack_chk_fail' <<<"$symbolen" || fout "no stack protector"
secties=$(readelf -SW "$bin")
grep -q '\.comment' <<<"$secties" && fout "the program keeps its .comment section"
grep -q '\.symtab' <<<"$secties" && fout "the program is not stripped"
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
