#!/bin/sh
# Prints a document through a real print queue with a program's real printer and checks what came out, or what the
# user is told when the print system fails: the certificate and the progress report alike, each through a probe of
# its own (PrintProbe.h says what a probe does and says).
#
# The queue is a cups-pdf printer, the default of a private CUPS server (private-cups.sh). Needs root (cups-pdf runs
# only as root) and the packages cups, printer-driver-cups-pdf and poppler-utils.
#
#   print_through_cups.sh PROBE CASE SAVED_AS LEAST_MARKED [TEXT...]
#     PROBE         the document's print probe
#     CASE          print      one page arrives, not blank, with the student's name and each TEXT as text on it
#                   frozen     the server is stopped (SIGSTOP), as a hung cupsd is: the windows are served meanwhile,
#                              the user is told within the program's bound and gets the document as a PDF file, the
#                              program ends at once though its print still waits, and once the server answers again
#                              no job is made
#                   rejecting  the queue refuses jobs (cupsreject): the user is told so and gets the PDF file; no job
#                              is made
#     SAVED_AS      the name the first PDF file saved in the documents folder takes
#     LEAST_MARKED  the least share of the printed page, in per cent, that is not white
# With QUORBEL_KEEP_PAGE=FILE set, the printed PDF is copied to FILE, to look at it.
set -eu

probe=$1
case=$2
savedAs=$3
leastMarked=$4
shift 4
name="Alexandra Montgomery"
# The programs' bound on the print system's answer, in seconds (DocumentPrinter::defaultAnswerLimit).
answerLimit=10

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: printing through cups-pdf needs root"
  exit 77
fi
for tool in timeout pdfinfo pdftotext pdftoppm; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing $tool: install poppler-utils (scripts/install-deps.sh)"
    exit 1
  fi
done

work=$(mktemp -d /tmp/quorbel-cups.XXXXXX)
probePid=
fail() {
  echo "FAIL: $*"
  for log in "$work/probe.out" "$work/probe.err" "$work/error_log" "$work/cups-pdf-${cupsInstance}_log"; do
    [ -f "$log" ] && { echo "--- $log"; tail -n 30 "$log"; }
  done
  exit 1
}
. "$(dirname "$0")/private-cups.sh"
cleanup() {
  if [ -n "$probePid" ]; then
    kill "$probePid" 2>/dev/null || true
    wait "$probePid" 2>/dev/null || true
  fi
  stopPrivateCups
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Every CUPS client of this run, the probe included, talks to the private server only.
startPrivateCups

documents="$work/home/Documents"
firstFile="$documents/$savedAs"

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

# The document FILE's text holds the name and each TEXT: checkText FILE [TEXT...]
checkText() {
  text=$(pdftotext "$1" - | tr -s ' \n' '  ')
  shift
  for expected in "$name" "$@"; do
    case "$text" in
      *"$expected"*) ;;
      *) fail "\"$expected\" is not on the page as text: $text" ;;
    esac
  done
}

# The document saved instead of printed: one whole page, with the name on it.
checkSavedPdf() {
  [ -s "$firstFile" ] || fail "no PDF file was saved: $(ls -l "$documents" 2>&1)"
  [ "$(pdfinfo "$firstFile" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')" = 1 ] ||
    fail "the saved PDF file is not one whole page: $(pdfinfo "$firstFile" 2>&1)"
  checkText "$firstFile"
}

case "$case" in
print)
  status=0
  QT_QPA_PLATFORM=offscreen timeout 60 "$probe" print "$name" >"$work/probe.out" 2>"$work/probe.err" || status=$?
  checkProbeEnded $status 0
  said=$(outcomeOf "$work/probe.out")
  [ "$said" = "printed PDF" ] || fail "the probe said: $said"

  awaitEmptyQueue
  set -- "$cupsOut"/*.pdf "$@"
  [ -s "$1" ] && [ "$(ls "$cupsOut" | wc -l)" -eq 1 ] || fail "expected one PDF, found: $(ls -l "$cupsOut")"
  pdf=$1
  shift

  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')
  [ "$pages" = 1 ] || fail "expected one page, found ${pages:-none}"
  checkText "$pdf" "$@"

  # Not blank: the page is marked as much as the document marks it.
  pdftoppm -r 30 -singlefile "$pdf" "$work/page"
  examined=$(QT_QPA_PLATFORM=offscreen "$probe" examine "$work/page.ppm") || fail "cannot read the page image"
  set -- $examined
  marked=$2
  all=$4
  [ $((marked * 100)) -ge $((all * leastMarked)) ] || fail "the page is marked less than $leastMarked %: $examined"

  [ -z "${QUORBEL_KEEP_PAGE:-}" ] || cp "$pdf" "$QUORBEL_KEEP_PAGE"
  echo "one page through CUPS: $pdf ($(pdfinfo "$pdf" | sed -n 's/^Page size:[[:space:]]*//p')), $examined"
  ;;

frozen)
  # Stopped before the print, the server never answers: its socket takes the connection and nothing more.
  freezePrivateCups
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
  # The server is frozen anew first: this run's premise is a server that has not answered since.
  rm -f "$firstFile"
  [ "$(awk '{print $3}' "/proc/$cupsdPid/stat")" = T ] || echo "the CUPS server was running again after the first print"
  freezePrivateCups
  QT_QPA_PLATFORM=offscreen "$probe" print "$name" --wait-for-answer 30000 >"$work/probe.out" 2>"$work/probe.err" &
  probePid=$!
  tries=0
  until [ -n "$(toldAfterOf "$work/probe.out")" ]; do
    tries=$((tries + 1))
    [ $tries -le 600 ] && kill -0 "$probePid" 2>/dev/null || fail "the probe did not tell: $(cat "$work/probe.out")"
    sleep 0.1
  done
  # What the server was doing as the probe told: stopped, as it should be (a print told otherwise is explained here).
  echo "the CUPS server's state as the probe told: $(awk '{print $3}' "/proc/$cupsdPid/stat" 2>&1)"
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
