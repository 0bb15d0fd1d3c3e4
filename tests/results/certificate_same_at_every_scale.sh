#!/usr/bin/env bash
# The printed certificate does not depend on the screen's scale: the sample certificate with names of several
# lengths, saved as a PDF file (no printer is set up), holds the same text when the program runs at a pixel ratio of
# 1 and of 2: with the machine's fonts, with only the wider DejaVu fonts (as on a machine without the Liberation
# fonts), and with those hinted fully, as some desktops set it (a screen at a ratio of 1 then draws whole-pixel
# widths, one at a ratio of 2 unhinted ones).
#
# Usage: certificate_same_at_every_scale.sh PROBE WIDE_FONTS_CONF
set -euo pipefail
probe=$(realpath "$1")
wide_fonts=$(realpath "$2")
work=$(mktemp -d "/tmp/quorbel-certificate-scale-XXXXXX")
trap 'rm -rf "$work"' EXIT

cat >"$work/fully-hinted.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">$wide_fonts</include>
  <match target="font">
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
</fontconfig>
END
font_settings=("" "$wide_fonts" "$work/fully-hinted.conf")

command -v pdftotext >/dev/null || { echo "FAIL: pdftotext is missing (poppler-utils)"; exit 1; }

# A name of LENGTH characters made of the word WORD and blanks.
name_of() {
    local length=$1 word=$2 name=""
    while [ ${#name} -lt "$length" ]; do
        name+="${name:+ }$word"
    done
    name=${name:0:$length}
    echo "${name% }"
}

# The text of the certificate printed with NAME at SCALE with the fonts of FONTCONFIG ("" for the system's).
printed_text() {
    local name=$1 scale=$2 fonts=$3 home out pdf
    home=$(mktemp -d "$work/home-XXXXXX")
    mkdir -m 700 "$home/runtime"
    out=$(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/runtime" CUPS_SERVER="$work/no-cups.sock" \
        QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" ${fonts:+FONTCONFIG_FILE="$fonts"} \
        "$probe" print "$name" 2>"$home/probe.log" || true)
    pdf=$(sed -n 's/^saved \(.*\.pdf\): .*/\1/p' <<<"$out")
    if [ -z "$pdf" ] || [ ! -s "$pdf" ]; then
        echo "FAIL: no certificate saved at scale $scale: $out $(cat "$home/probe.log")" >&2
        exit 1
    fi
    pdftotext "$pdf" -
}

status=0
for fonts in "${font_settings[@]}"; do
    for name in "Ann Lee" "$(name_of 70 Montgomery-Smith)" "$(name_of 120 Alexandrina)" \
        "$(name_of 500 'Alexandra Montgomery-Smith')" "$(name_of 500 'Wilhelmina Montgomery Bartholomew')"; do
        at1=$(printed_text "$name" 1 "$fonts")
        at2=$(printed_text "$name" 2 "$fonts")
        if [ "$at1" != "$at2" ]; then
            echo "FAIL: ${fonts:+$(basename "$fonts"), }a name of ${#name} characters printed differently at 1x and 2x:"
            diff <(echo "$at1") <(echo "$at2") | sed 's/^/   /' || true
            status=1
        else
            echo "-- ${fonts:+$(basename "$fonts"), }a name of ${#name} characters: the same at 1x and 2x"
        fi
    done
done
[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
