#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian's packages.
# Idempotent: only packages that are missing are installed; sudo only when not root.
set -euo pipefail

packages=(
  build-essential git cmake ninja-build clang-format libgtest-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
  # printing hands the page to CUPS itself, to hear whether the job was taken
  libcups2-dev
  fonts-liberation
  # window tests and looking at the window
  xvfb xauth imagemagick
  # printing tests: a private scheduler, its client tools and a PDF reader
  cups cups-client poppler-utils
  # install and package checks: the desktop's validators, Debian's package
  # tools, and a look for the unpacked program's window
  desktop-file-utils appstream dpkg-dev lintian x11-utils
  # the fuzz target: Clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
