#!/bin/sh
# Prints the sample certificate through a real print queue and checks what came out.
#
# Starts a private CUPS server (its own folders and socket, so neither the machine's printers nor other tests see
# it) with a cups-pdf printer as its default, prints through the program's real printer class, and checks that one
# page arrived that is not blank and holds the student's name as text. cups-pdf reads its settings from /etc/cups
# only: the queue gets a settings file of its own there, named after this run, which is removed again at the end.
# Needs root (cups-pdf runs only as root) and the packages cups, printer-driver-cups-pdf and poppler-utils.
#
#   print_through_cups.sh PROBE      PROBE is the certificate_print_probe program
# With QUORBEL_KEEP_PAGE=FILE set, the printed PDF is copied to FILE, to look at it.
set -eu

probe=$1
name="Alexandra Montgomery"

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: printing through cups-pdf needs root"
  exit 77
fi
for tool in /usr/sbin/cupsd /usr/lib/cups/backend/cups-pdf lpadmin lpstat pdfinfo pdftotext pdftoppm; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing $tool: install cups, printer-driver-cups-pdf and poppler-utils (scripts/install-deps.sh)"
    exit 1
  fi
done

work=$(mktemp -d /tmp/quorbel-cups.XXXXXX)
chmod 755 "$work"
instance="quorbel-test-$$"
instanceConf="/etc/cups/cups-pdf-$instance.conf"
cupsdPid=
cleanup() {
  if [ -n "$cupsdPid" ]; then
    kill "$cupsdPid" 2>/dev/null || true
    wait "$cupsdPid" 2>/dev/null || true
  fi
  rm -f "$instanceConf"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAIL: $*"
  for log in "$work/error_log" "$work/cups-pdf-${instance}_log"; do
    [ -f "$log" ] && { echo "--- $log"; tail -n 30 "$log"; }
  done
  exit 1
}

mkdir -p "$work/root" "$work/tmp" "$work/out" "$work/home"
# The filters run as the lp user and write their temporary files here.
chgrp lp "$work/tmp"
chmod 1770 "$work/tmp"
cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/error_log
AccessLog $work/access_log
PageLog $work/page_log
Printcap $work/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
FileDevice No
CONF
[ ! -e "$instanceConf" ] || fail "$instanceConf is there already"
cat >"$instanceConf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work
CONF

# Every CUPS client of this run, the probe included, talks to the private server only.
export CUPS_SERVER="$work/cups.sock" CUPS_SERVERROOT="$work/root" HOME="$work/home"
/usr/sbin/cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/cupsd.out" 2>&1 &
cupsdPid=$!
tries=0
until [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$cupsdPid" 2>/dev/null; then
    fail "the CUPS server did not start: $(/usr/sbin/cupsd -t -c "$work/cupsd.conf" -s "$work/cups-files.conf" 2>&1)"
  fi
  sleep 0.1
done

lpadmin -p PDF -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd 2>"$work/lpadmin.err" ||
  fail "the PDF queue could not be made: $(cat "$work/lpadmin.err")"
lpadmin -d PDF
# The PDF reaches cups-pdf as PostScript; cairo's conversion keeps the text readable as text, so that the name can be
# found on the page.
lpadmin -p PDF -o pdftops-renderer-default=pdftocairo
[ "$(lpstat -d)" = "system default destination: PDF" ] || fail "PDF is not the default printer: $(lpstat -d)"

said=$(QT_QPA_PLATFORM=offscreen "$probe" print "$name" 2>"$work/probe.err") ||
  fail "the probe did not print: $said $(cat "$work/probe.err")"
[ "$said" = "printed PDF" ] || fail "the probe said: $said"

# The job is done when the queue is empty; the file exists, empty, before that.
tries=0
while [ -n "$(lpstat -o)" ]; do
  tries=$((tries + 1))
  [ $tries -le 600 ] || fail "the job did not finish within a minute: $(lpstat -o)"
  sleep 0.1
done

set -- "$work"/out/*.pdf
[ $# -eq 1 ] && [ -s "$1" ] || fail "expected one PDF, found: $(ls -l "$work/out")"
pdf=$1

pages=$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')
[ "$pages" = 1 ] || fail "expected one page, found ${pages:-none}"

text=$(pdftotext "$pdf" - | tr -s ' \n' '  ')
case "$text" in
  *"$name"*) ;;
  *) fail "the name is not on the page as text: $text" ;;
esac
case "$text" in
  *"TOTAL TIME ELAPSED : 00:12:34"*) ;;
  *) fail "the results are not on the page: $text" ;;
esac

# Not blank: a good part of the page is coloured by the form.
pdftoppm -r 30 -singlefile "$pdf" "$work/page"
examined=$(QT_QPA_PLATFORM=offscreen "$probe" examine "$work/page.ppm") || fail "cannot read the page image"
set -- $examined
marked=$2
all=$4
[ $((marked * 2)) -gt "$all" ] || fail "the page is nearly blank: $examined"

[ -z "${QUORBEL_KEEP_PAGE:-}" ] || cp "$pdf" "$QUORBEL_KEEP_PAGE"
echo "one page through CUPS: $pdf ($(pdfinfo "$pdf" | sed -n 's/^Page size:[[:space:]]*//p')), $examined"
