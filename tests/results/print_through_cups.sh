#!/bin/sh
# Prints the sample certificate through a real print queue and checks what came out, or what the user is told
# when the print system fails.
#
# Starts a private CUPS server (its own folders and socket, so neither the machine's printers nor other tests see
# it) with a cups-pdf printer as its default and prints through the program's real printer class. cups-pdf reads its
# settings from /etc/cups only: the queue gets a settings file of its own there, named after this run, which is
# removed again at the end, as is the server. Needs root (cups-pdf runs only as root) and the packages cups,
# printer-driver-cups-pdf and poppler-utils.
#
#   print_through_cups.sh PROBE [CASE]      PROBE is the certificate_print_probe program; CASE is one of
#     print      (the default) one page arrives, not blank, with the student's name as text
#     frozen     the server is stopped (SIGSTOP), as a hung cupsd is: the windows are served meanwhile, the user is
#                told within the program's bound and gets the page as a PDF file, the program ends at once though
#                its print still waits, and once the server answers again no job is made
#     rejecting  the queue refuses jobs (cupsreject): the user is told so and gets the PDF file; no job is made
# With QUORBEL_KEEP_PAGE=FILE set, the printed PDF is copied to FILE, to look at it.
set -eu

probe=$1
case=${2:-print}
name="Alexandra Montgomery"
# The program's bound on the print system's answer, in seconds (SystemCertificatePrinter::defaultAnswerLimit).
answerLimit=10

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: printing through cups-pdf needs root"
  exit 77
fi
for tool in /usr/sbin/cupsd /usr/lib/cups/backend/cups-pdf lpadmin lpstat cupsreject timeout pdfinfo pdftotext \
  pdftoppm; do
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
probePid=
cleanup() {
  if [ -n "$probePid" ]; then
    kill "$probePid" 2>/dev/null || true
    wait "$probePid" 2>/dev/null || true
  fi
  if [ -n "$cupsdPid" ]; then
    # A stopped server takes its signal only once it runs again.
    kill -CONT "$cupsdPid" 2>/dev/null || true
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
  for log in "$work/probe.out" "$work/probe.err" "$work/error_log" "$work/cups-pdf-${instance}_log"; do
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

documents="$work/home/Documents"
firstFile="$documents/Quorbel certificate 2026-12-22 1.pdf"

# The first line of the probe's report: how the print went.
outcomeOf() {
  sed -n 1p "$1"
}
# The probe's figures: "told after T ms, longest pause P ms".
toldAfterOf() {
  sed -n 's/^told after \([0-9]*\) ms.*/\1/p' "$1"
}
longestPauseOf() {
  sed -n 's/.*longest pause \([0-9]*\) ms$/\1/p' "$1"
}

# The probe ended as it should: with `expected` (0 when printed, 1 when not), and no sanitizer report.
checkProbeEnded() {
  status=$1
  expected=$2
  [ "$status" -ne 124 ] || fail "the probe was still running after 60 s: $(cat "$work/probe.out")"
  [ "$status" -eq "$expected" ] || fail "the probe ended with $status"
  ! grep -q -e Sanitizer -e "runtime error" "$work/probe.err" || fail "a sanitizer reported on the probe"
}

# The certificate saved instead of printed: one whole page, with the name on it.
checkSavedPdf() {
  [ -s "$firstFile" ] || fail "no PDF file was saved: $(ls -l "$documents" 2>&1)"
  [ "$(pdfinfo "$firstFile" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')" = 1 ] ||
    fail "the saved PDF file is not one whole page: $(pdfinfo "$firstFile" 2>&1)"
  case "$(pdftotext "$firstFile" - | tr -s ' \n' '  ')" in
    *"$name"*) ;;
    *) fail "the name is not in the saved PDF file" ;;
  esac
}

# No job reached the server: none in its queue or its history, none in its log, no page out of the printer.
checkNoJob() {
  [ -z "$(lpstat -W all -o)" ] || fail "a job was made: $(lpstat -W all -o)"
  ! grep -q -e Create-Job -e Print-Job "$work/access_log" || fail "a job was asked for: $(cat "$work/access_log")"
  [ -z "$(ls "$work/out")" ] || fail "a page came out: $(ls -l "$work/out")"
}

case "$case" in
print)
  status=0
  QT_QPA_PLATFORM=offscreen timeout 60 "$probe" print "$name" >"$work/probe.out" 2>"$work/probe.err" || status=$?
  checkProbeEnded $status 0
  said=$(outcomeOf "$work/probe.out")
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
  ;;

frozen)
  # Stopped before the print, the server never answers: its socket takes the connection and nothing more.
  kill -STOP "$cupsdPid"
  # The probe ends, as the program does, while the print it gave up still runs on its thread; what that thread holds
  # at the exit is not lost memory, so a sanitizer build checks these runs for every fault but leaks.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  # 60 s: far beyond the bound and the PDF file, yet far short of what a print that waits for the server takes.
  status=0
  started=$(date +%s%N)
  QT_QPA_PLATFORM=offscreen timeout 60 "$probe" print "$name" >"$work/probe.out" 2>"$work/probe.err" || status=$?
  ran=$((($(date +%s%N) - started) / 1000000))
  checkProbeEnded $status 1
  said=$(outcomeOf "$work/probe.out")
  case "$said" in
    "saved $firstFile: The print system did not answer within $answerLimit seconds") ;;
    *) fail "the probe said: $said" ;;
  esac
  checkSavedPdf
  toldAfter=$(toldAfterOf "$work/probe.out")
  pause=$(longestPauseOf "$work/probe.out")
  # Told at the bound, not at the print system's pleasure: a timer this long may fire up to 5 % early, and the
  # slack above is for drawing and saving the PDF file on a loaded machine.
  [ "$toldAfter" -ge $((answerLimit * 950)) ] && [ "$toldAfter" -lt $((answerLimit * 1000 + 20000)) ] ||
    fail "told after $toldAfter ms, with a bound of $answerLimit s"
  # A window that waited for the print system would go unserved for the whole bound.
  [ "$pause" -lt $((answerLimit * 1000 / 2)) ] || fail "the windows went unserved for $pause ms"
  echo "frozen server: told after $toldAfter ms, longest pause $pause ms; the probe ended while its print waited," \
    "$ran ms after it started"

  # Once more, and the server answers again after the user has been told: the print it had waited for makes no job.
  rm -f "$firstFile"
  QT_QPA_PLATFORM=offscreen "$probe" print "$name" --wait-for-answer 30000 >"$work/probe.out" 2>"$work/probe.err" &
  probePid=$!
  tries=0
  until [ -n "$(toldAfterOf "$work/probe.out")" ]; do
    tries=$((tries + 1))
    [ $tries -le 600 ] && kill -0 "$probePid" 2>/dev/null || fail "the probe did not tell: $(cat "$work/probe.out")"
    sleep 0.1
  done
  kill -CONT "$cupsdPid"
  status=0
  wait "$probePid" || status=$?
  probePid=
  checkProbeEnded $status 1
  [ "$(sed -n 3p "$work/probe.out")" = "answered after giving up" ] ||
    fail "the print given up did not end once the server answered: $(cat "$work/probe.out")"
  checkSavedPdf
  checkNoJob
  echo "after the server answered again: no job"
  ;;

rejecting)
  cupsreject -r "Out of paper" PDF
  status=0
  QT_QPA_PLATFORM=offscreen timeout 60 "$probe" print "$name" >"$work/probe.out" 2>"$work/probe.err" || status=$?
  checkProbeEnded $status 1
  said=$(outcomeOf "$work/probe.out")
  case "$said" in
    "saved $firstFile: The printer PDF does not accept jobs (Out of paper)") ;;
    *) fail "the probe said: $said" ;;
  esac
  checkSavedPdf
  checkNoJob
  echo "rejecting queue: $said ($(sed -n 2p "$work/probe.out"))"
  ;;

*)
  echo "unknown case: $case"
  exit 2
  ;;
esac
