#!/usr/bin/env bash
# Installs, from Debian's packages, what one purpose needs:
#   run      building the program and running its window (the default)
#   test     that, and everything `make test` uses, the web page's tests too
#   package  that, and building the Debian package
#   web      building the web page and serving it here
# Idempotent: only packages that are missing are installed; sudo only when
# not root.
set -euo pipefail
doel=${1:-run}

run=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
  # Qt's own Dutch for its standard dialogs, buttons and context menus
  qt6-translations-l10n
  # printing hands the page to CUPS itself, to hear whether the job was taken
  libcups2-dev
  # the window's fonts
  fonts-liberation
  # a job's file read and written as JSON, and the printed plan's QR code
  nlohmann-json3-dev libqrcodegencpp-dev
)
package=(
  # Debian's build flags and shared-library dependencies; CPack asks `file`
  # which files are programs
  dpkg-dev file
)
test=(
  "${package[@]}"
  git clang-format libgtest-dev
  # window tests and looking at the window
  xvfb xauth imagemagick
  # printing tests: a private scheduler, its client tools and a PDF reader
  cups cups-client poppler-utils
  # the printed plan's QR code read back as a phone would
  zbar-tools
  # install and package checks: the desktop's validators, Debian's package
  # checker, and a look for the unpacked program's window
  desktop-file-utils appstream lintian x11-utils shared-mime-info
  # the fuzz target: Clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
)
web=(
  # the maths and rules as WebAssembly, the page's script and style
  # minified, Python to serve the page here, and zip for the release archive
  cmake ninja-build emscripten esbuild python3 zip
  # a job's file read and written as JSON by the module too (the printed
  # plan's QR code generator comes from npm, below)
  nlohmann-json3-dev
)
web_test=(
  "${web[@]}"
  # the page in a real browser, driven through its driver
  chromium chromium-driver python3-selenium
  # and in the other two engines: Firefox (driven over WebDriver BiDi by
  # puppeteer-core from npm) and WebKit (its WebDriver and MiniBrowser,
  # under Xvfb, in a Dutch or English locale the test makes from the C
  # library's locale sources)
  firefox-esr webkit2gtk-driver locales
  # the site served by real nginx, with brotli; the page's weight as brotli
  # gives it, in make bench
  nginx libnginx-mod-http-brotli-filter brotli
)

case $doel in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}" "${web_test[@]}") ;;
  package) packages=("${run[@]}" "${package[@]}") ;;
  web) packages=("${web[@]}") ;;
  *)
    echo "install-deps.sh: unknown purpose '$doel' (run, test, package or web)" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The page's build fetches its QR code generator and its tests axe-core with
# npm, which some Node packages other than Debian's bring along with node.
if [[ $doel == test || $doel == web ]] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi

[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

echo "Installing for $doel: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
