#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it without installing anything on this machine:
# the package holds the program and Quorbel Progress, their desktop entries, the icon, the software-centre
# description, the manual page, changelog and copyright notice; apt resolves every dependency it names; and
# the program unpacked from it, run by an ordinary user who cannot write to the program's folder, starts on a
# private X server and shows its start window, writing nothing beside itself.
# Usage: check-deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2

work=$(mktemp -d)
xvfb_pid='' program_pid=''
cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The package, made in the temporary folder so that the build folder's own package stays as it is.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not make the package"
fi
deb="$work/package/quorbel_${version}_amd64.deb"
[ -f "$deb" ] || fail "no quorbel_${version}_amd64.deb; made: $(ls "$work/package")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/quorbel ./usr/share/applications/quorbel.desktop \
  ./usr/share/icons/hicolor/scalable/apps/quorbel.svg ./usr/share/metainfo/invalid.quorbel.quorbel.metainfo.xml \
  ./usr/share/man/man1/quorbel.1.gz ./usr/share/man/man1/quorbel-progress.1.gz ./usr/share/doc/quorbel/copyright ./usr/share/doc/quorbel/changelog.gz \
  ./usr/bin/quorbel-progress ./usr/share/applications/quorbel-progress.desktop \
  ./usr/lib/quorbel/quorbel_sound_device.so ./usr/lib/quorbel/quorbel_print.so \
  ./usr/lib/quorbel/quorbel_school_sender.so ./usr/lib/quorbel/quorbel_school_reader.so \
  ./usr/bin/quorbel-school ./usr/share/man/man1/quorbel-school.1.gz \
  ./usr/share/man/de/man1/quorbel.1.gz ./usr/share/man/fr/man1/quorbel.1.gz ./usr/share/man/es/man1/quorbel.1.gz \
  ./usr/share/man/de/man1/quorbel-progress.1.gz ./usr/share/man/fr/man1/quorbel-progress.1.gz \
  ./usr/share/man/es/man1/quorbel-progress.1.gz; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
  fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libsqlite3-0 libpq5 libc6 libsdl2-2.0-0 \
  libcups2; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends names no $library (dpkg-shlibdeps did not run?)"
done

# Every dependency resolves from what this machine has installed or can install; nothing is changed.
if ! apt-get install --simulate --quiet "$deb" >"$work/apt.log" 2>&1; then
  cat "$work/apt.log"
  fail "apt cannot resolve the package's dependencies"
fi
grep -q '^Inst quorbel ' "$work/apt.log" || grep -q 'quorbel is already the newest' "$work/apt.log" ||
  { cat "$work/apt.log"; fail "apt would not install quorbel"; }
echo "apt-get install --simulate: $(grep -c '^Inst ' "$work/apt.log") package(s) to install, quorbel included"

# The unpacked program, run by an ordinary user, as an installation for all users would be.
root="$work/root" home="$work/home"
dpkg-deb -x "$deb" "$root"
mkdir -p "$home"
chmod 755 "$work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod a-w "$root/usr/bin"
fi
"${as_user[@]}" test ! -w "$root/usr/bin" || fail "the program's folder should not be writable for its user"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
display=":$(head -n1 "$work/display")"

# A session bus address that fails at once: with none, libdbus would start a bus for the display (dbus-launch, where
# installed) that outlives the test.
"${as_user[@]}" env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u AT_SPI_BUS_ADDRESS DISPLAY="$display" HOME="$home" \
  SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
  "$root/usr/bin/quorbel" >"$work/program.log" 2>&1 &
program_pid=$!
started=$(date +%s%N)
window=''
for _ in $(seq 100); do
  window=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Quorbel$' 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log"; fail "the program ended before it showed a window"; }
  sleep 0.1
done
[ -n "$window" ] || { cat "$work/program.log"; fail "no window named Quorbel within 10 seconds"; }
echo "window \"Quorbel\" shown after $((($(date +%s%N) - started) / 1000000)) ms"
# Once the start form is shown the program loads its sound module from its library folder; the print module waits
# for the first print.
sound_module="$root/usr/lib/quorbel/quorbel_sound_device.so"
for _ in $(seq 100); do
  grep -qF "$sound_module" "/proc/$program_pid/maps" 2>/dev/null && break
  sleep 0.1
done
grep -qF "$sound_module" "/proc/$program_pid/maps" || fail "the program did not load $sound_module within 10 seconds"
! grep -q 'quorbel_print\.so\|libcups' "/proc/$program_pid/maps" || fail "the program loaded the print module before a print"
echo "sound module loaded from /usr/lib/quorbel; print module not loaded"
kill -TERM "$program_pid"
for _ in $(seq 30); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -KILL "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=''

# Nothing beside the program; a settings file, once the program has written one, is in the user's folder.
beside=$(ls -A "$root/usr/bin" | tr '\n' ' ')
[ "$beside" = "quorbel quorbel-progress quorbel-school " ] || fail "the program wrote beside itself: $(tr '\n' ' ' <<<"$beside")"
settings="$home/.config/Quorbel/ini"
if [ -e "$settings" ]; then
  grep -qxE -- '-?[0-9]+,-?[0-9]+,-?[0-9]+'$'\r' "$settings" || fail "$settings holds $(od -c "$settings")"
  echo "settings file: ~/.config/Quorbel/ini"
else
  echo "settings file: not written at start-up"
fi
