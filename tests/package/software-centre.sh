#!/usr/bin/env bash
# Installs a built tree into a temporary folder, as under /usr, and checks what software centres and menus read:
# the AppStream description (appstreamcli, without the network), the desktop entry it names (desktop-file-validate),
# and that its newest release and the package's changelog both name the project's version.
# The menu entries, the description and the manual page are there in German, French and Spanish too.
# Usage: software-centre.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
id=invalid.quorbel.quorbel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in appstreamcli desktop-file-validate dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
share="$work/root/usr/share"
metainfo="$share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "nothing installed as share/metainfo/$id.metainfo.xml"

appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli finds the description invalid"

# The desktop entry named as the launchable is the one installed, and valid.
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -n "$launchable" ] || fail "the description names no desktop entry"
entry="$share/applications/$launchable"
[ -f "$entry" ] || fail "the description names $launchable, which is not installed"
desktop-file-validate "$entry" || fail "desktop-file-validate finds $launchable invalid"
echo "desktop entry $launchable: valid"

release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n1)
[ "$release" = "$version" ] || fail "the newest release in the description is '$release', the project's version $version"
gzip -dc "$share/doc/quorbel/changelog.gz" >"$work/changelog"
changelog=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "the changelog's newest entry is version '$changelog', the project's $version"
echo "release $release in the description and the changelog"

# Both programs' menu entries, and the description, in each language the program speaks; the manual page too.
for language in de fr es; do
    for installed in quorbel.desktop quorbel-progress.desktop; do
        desktop-file-validate "$share/applications/$installed" || fail "desktop-file-validate finds $installed invalid"
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=" "$share/applications/$installed" || fail "$installed has no $key[$language]"
        done
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the description has no summary in $language"
    grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "the description has no description in $language"
    for page in quorbel quorbel-progress; do
        manual="$share/man/$language/man1/$page.1.gz"
        [ -f "$manual" ] || fail "no manual page of $page in $language"
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "the manual page of $page in $language: $warnings"
    done
done
echo "menu entries, description and manual pages in de, fr and es"
