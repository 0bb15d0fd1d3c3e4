#!/usr/bin/env bash
# Installs what Quorbel needs to build, run and test on Debian 12, skipping what is already there.
# With --list-missing it only prints the packages it would install, one a line, and installs nothing.
set -euo pipefail

# Real package names only: a virtual package is never reported as installed and would be installed on every run.
packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev lld
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6svg6 qt6-svg-dev
  qt6-l10n-tools qt6-translations-l10n locales-all
  libsdl2-dev libsqlite3-dev
  postgresql libpq-dev openssl
  pulseaudio pulseaudio-utils
  pipewire pipewire-bin pipewire-pulse wireplumber dbus-daemon
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  dpkg-dev xvfb openbox xdotool x11-utils libxcb1-dev dbus-daemon
  cups libcups2-dev printer-driver-cups-pdf poppler-utils
  python3 libx11-6 libxtst6 gdb
  weston xwayland qt6-wayland dbus-daemon
  lintian desktop-file-utils appstream
  hunspell hunspell-de-de hunspell-fr hunspell-es
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ "${1:-}" = --list-missing ]; then
  [ ${#missing[@]} -eq 0 ] || printf "%s\n" "${missing[@]}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
