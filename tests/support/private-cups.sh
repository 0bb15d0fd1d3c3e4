# shellcheck shell=sh
# Sourced (sh, after set -eu) by the tests and measurements that print through a real print queue: a private CUPS
# server (its own folders and socket, so neither the machine's printers nor other tests see it) with a cups-pdf
# printer named PDF as its default. cups-pdf reads its settings from /etc/cups only: the queue gets a settings file of
# its own there, named after this run, which stopPrivateCups removes again, as it stops the server. Needs root
# (cups-pdf runs only as root) and the packages cups and printer-driver-cups-pdf.
#
# The caller sets work (a folder of its own under /tmp, readable by the lp user) and fail (a function that reports
# and exits) first. startPrivateCups then sets cupsdPid, the PDF printer's output folder cupsOut, and exports
# CUPS_SERVER, CUPS_SERVERROOT and HOME (an empty home of the run's own) for every CUPS client started afterwards.

cupsInstance="quorbel-test-$$"
cupsInstanceConf="/etc/cups/cups-pdf-$cupsInstance.conf"
cupsdPid=
cupsOut="$work/out"

startPrivateCups() {
  for tool in /usr/sbin/cupsd /usr/lib/cups/backend/cups-pdf lpadmin lpstat cupsreject; do
    command -v "$tool" >/dev/null ||
      fail "missing $tool: install cups and printer-driver-cups-pdf (scripts/install-deps.sh)"
  done
  chmod 755 "$work"
  mkdir -p "$work/root" "$work/tmp" "$cupsOut" "$work/home"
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
  [ ! -e "$cupsInstanceConf" ] || fail "$cupsInstanceConf is there already"
  cat >"$cupsInstanceConf" <<CONF
Out $cupsOut
AnonDirName $cupsOut
Spool $work/cups-pdf-spool
Log $work
CONF

  export CUPS_SERVER="$work/cups.sock" CUPS_SERVERROOT="$work/root" HOME="$work/home"
  # In a session of its own, so that no signal meant for the test's process group (a stopped group left without its
  # parent is sent SIGHUP and SIGCONT) reaches a server frozen on purpose. A background job of a script is no group
  # leader, so setsid runs cupsd in its own process without forking and $! is the server's.
  setsid /usr/sbin/cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/cupsd.out" 2>&1 &
  cupsdPid=$!
  tries=0
  until [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$cupsdPid" 2>/dev/null; then
      fail "the CUPS server did not start: $(/usr/sbin/cupsd -t -c "$work/cupsd.conf" -s "$work/cups-files.conf" 2>&1)"
    fi
    sleep 0.1
  done

  lpadmin -p PDF -E -v "cups-pdf:/$cupsInstance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd 2>"$work/lpadmin.err" ||
    fail "the PDF queue could not be made: $(cat "$work/lpadmin.err")"
  lpadmin -d PDF
  # The PDF reaches cups-pdf as PostScript; cairo's conversion keeps the text readable as text, so that what a page
  # says can be found on it.
  lpadmin -p PDF -o pdftops-renderer-default=pdftocairo
  [ "$(lpstat -d)" = "system default destination: PDF" ] || fail "PDF is not the default printer: $(lpstat -d)"
}

# Freezes the server as a hung cupsd is (SIGSTOP): its socket takes connections and it answers none. Not in the
# middle of a reload of its configuration, which cupsd may begin a few seconds after the queue was set up: from
# closing its listening socket to opening it anew, a client is refused at once instead of waiting.
freezePrivateCups() {
  tries=0
  while :; do
    kill -STOP "$cupsdPid"
    lastReload=$(grep -e 'Loaded configuration file' -e 'Resuming new connection processing' "$work/error_log" | tail -n 1)
    case "$lastReload" in
      *Resuming*) [ -S "$work/cups.sock" ] && return 0 ;;
    esac
    kill -CONT "$cupsdPid"
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "the CUPS server was still reloading after 10 s"
    sleep 0.1
  done
}

# Stops the server (a stopped one takes its signal only once it runs again) and removes the queue's settings file.
stopPrivateCups() {
  if [ -n "$cupsdPid" ]; then
    kill -CONT "$cupsdPid" 2>/dev/null || true
    kill "$cupsdPid" 2>/dev/null || true
    wait "$cupsdPid" 2>/dev/null || true
    cupsdPid=
  fi
  rm -f "$cupsInstanceConf"
}

# Waits until the queue is empty, when the printed file is complete (it exists, empty, before that).
awaitEmptyQueue() {
  tries=0
  while [ -n "$(lpstat -o)" ]; do
    tries=$((tries + 1))
    [ $tries -le 600 ] || fail "the job did not finish within a minute: $(lpstat -o)"
    sleep 0.1
  done
}

# No job reached the server: none in its queue or its history, none in its log, no page out of the printer.
checkNoJob() {
  [ -z "$(lpstat -W all -o)" ] || fail "a job was made: $(lpstat -W all -o)"
  ! grep -q -e Create-Job -e Print-Job "$work/access_log" || fail "a job was asked for: $(cat "$work/access_log")"
  [ -z "$(ls "$cupsOut")" ] || fail "a page came out: $(ls -l "$cupsOut")"
}
