#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it with lintian, as an ordinary user: no error and no
# warning but the one known below. Every tag lintian reports, informational ones included, is printed.
# Usage: lintian.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2

# The device modules lie in /usr/lib/quorbel, so CPack gives the package maintainer scripts that run ldconfig,
# which lintian would have be a trigger. The modules are loaded by their paths and need neither.
known_warnings=maintscript-calls-ldconfig

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh installs it)"

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not make the package"
fi
deb="$work/package/quorbel_${version}_amd64.deb"
[ -f "$deb" ] || fail "no quorbel_${version}_amd64.deb; made: $(ls "$work/package")"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work" "$work/package"
    mkdir -m 700 "$work/home" && chown 65534:65534 "$work/home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    mkdir -m 700 "$work/home"
fi
status=0
"${as_user[@]}" env HOME="$work/home" TMPDIR="$work/home" lintian --display-info --pedantic \
    --suppress-tags "$known_warnings" --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (status $status)"
echo "lintian: no errors, no warnings but $known_warnings"
