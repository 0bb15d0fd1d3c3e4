#!/usr/bin/env bash
# The whole program in another language, on an X server of its own with openbox, driven by the keys as a user would:
# the system's settings ask for the language (LC_ALL, and LANGUAGE unset), and the program shows it everywhere: the
# help message and the About box by their captions, RE-INITIAL's input boxes, a session of two questions with all
# four operations, the results form and the question whether to play again, answered No. The session's sentences
# the history keeps are in that language too. Windows are told apart by their X window roles, as in end-to-end.sh.
# With Quorbel Progress and its checker (tests/progress/EndToEndCheck.cpp), the progress window then shows the session
# in the same language: its tabs, headings, the session's outcome and percentage, its questions' results and sentences,
# the facts' states; and quorbel-progress itself starts in it on the history.
#
# Usage: languages-end-to-end.sh PROGRAM LOCALE [PROGRESS CHECKER] [SCREENSHOT_FOLDER]
#   (LOCALE: de_DE.UTF-8, fr_FR.UTF-8, es_ES.UTF-8)
# With a screenshot folder, a picture of the screen is saved there at each step, named after the locale.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
locale=$2
language=${locale%%_*}
progress= checker=
if [ -n "${4:-}" ]; then
    progress=$(realpath "$3")
    checker=$(realpath "$4")
    shift 2
fi
if [ -n "${3:-}" ]; then
    shots="$(realpath "$3")/$language"
    mkdir -p "$shots"
fi
use_leak_suppressions "$(dirname "$0")/system-leaks.supp"
show_on_failure program "$work/program.log"
require_tools Xvfb openbox xdotool xprop sqlite3
# The whole list first: grep -q would stop reading it, and locale end on a broken pipe.
installed_locales=$(locale -a)
grep -qix "${locale/UTF-8/utf8}" <<<"$installed_locales" || fail "the locale $locale is not installed (package locales-all)"

# What each language calls the About box, and a mark that every sentence of its word problems holds; what the
# progress window calls its tabs and a finished session, the words a question's result and a fact's state are.
case $language in
de)
    about_caption="Info" sentence_mark="Wie viel"
    progress_tabs="Runde|Rechnungen|Klasse|Fortschritt" finished="beendet"
    result_words="richtig|zuerst falsch" states="braucht Übung|auf gutem Weg"
    ;;
fr)
    about_caption="À propos" sentence_mark="Combien|Quel est"
    progress_tabs="Partie|Calculs|Classe|Progrès" finished="terminée"
    result_words="juste|fausse d'abord" states="à travailler|en bonne voie"
    ;;
es)
    about_caption="Acerca de" sentence_mark="¿"
    progress_tabs="Ronda|Cálculos|Clase|Progreso" finished="terminada"
    result_words="bien|mal al principio" states="necesita práctica|va por buen camino"
    ;;
*) fail "no expectations for the language $language" ;;
esac

use_settings 2,9,3
start_x_desktop 1024x768
# The program centres its windows; here only where they are matters not, but that they are there.
expect_centred() { :; }

step "start in $locale"
launch_program LC_ALL="$locale" LANGUAGE= LANG= LC_MESSAGES= SDL_AUDIODRIVER=dummy
start=$(wait_for_window startfrm 20)
expect_caption "$start" "Quorbel"
shot start-form

# The menu bar by the keys, which do not depend on how wide the translated titles are: Alt highlights the first title
# (Exit), Right the next (Help, then Continue), Down opens a menu on its first entry.
step "Help, Contents: the help message"
keys "$start" alt Right Down Return
help=$(wait_for_window "")
expect_caption "$help" "Quorbel"
shot help-message
keys "$help" Return
wait_until_gone ""

step "Help, About: the About box, by its translated caption"
keys "$start" alt Right Down Down Return
about=$(wait_for_window AboutBox)
expect_caption "$about" "$about_caption"
shot about-box
keys "$about" Escape
wait_until_gone AboutBox

step "Continue: the operation form"
keys "$start" alt Right Right Return
operation=$(wait_for_window Form6)
expect_caption "$operation" "Quorbel"
shot operation-form

step "RE-INITIAL: largest 12, smallest 3, 2 problems"
reinitial_by_key "$operation" 12 3 2
shot operation-form-after-reinitial

step "all four operations ticked, NEXT"
keys "$operation" shift+Tab space shift+Tab space shift+Tab space shift+Tab shift+Tab space
wait_until_gone Form6
question=$(wait_for_window Form1)
expect_caption "$question" "Quorbel"
shot question-form
finish_session_by_key "$question" 2

step "NEXT on the results form, No to another session: the end"
ask_for_another_session
# Yes has the focus; Tab moves it to No, and the space bar presses it.
keys "$another" Tab space
wait_for_program_end

step "the history holds the session's sentences in $language"
history="$XDG_DATA_HOME/Quorbel/history.sqlite"
[ -f "$history" ] || fail "no history at $history"
sentences=$(sqlite3 "$history" "SELECT sentence FROM questions ORDER BY number")
[ "$(printf '%s\n' "$sentences" | grep -c .)" -eq 2 ] || fail "the history holds these sentences: $sentences"
while IFS= read -r sentence; do
    echo "   $sentence"
    printf '%s\n' "$sentence" | grep -Eq "$sentence_mark" || fail "not a sentence in $language: $sentence"
done <<<"$sentences"
[ -n "$progress" ] || { echo "PASS"; exit 0; }

step "the progress window shows the session in $language"
LC_ALL="$locale" LANGUAGE= LANG= LC_MESSAGES= "$checker" "$history" >"$work/shown" 2>>"$work/program.log" ||
    fail "the checker failed"
sed 's/^/   /' "$work/shown"
grep -q '^message|' "$work/shown" && fail "the progress window had something to say"
[ "$(grep '^tab|' "$work/shown" | cut -d'|' -f2 | paste -sd'|')" = "$progress_tabs" ] || fail "the tabs are not in $language"
grep -q '^heading|Started$' "$work/shown" && fail "the headings are in English"
IFS='|' read -r _ _ _ outcome count _ percentage _ < <(grep '^session|' "$work/shown")
[ "$outcome" = "$finished" ] || fail "the outcome is '$outcome'"
[ "$count" = 2 ] || fail "$count questions"
# The percentage with the language's decimal comma: 0,00 %, 50,00 % or 100,00 %.
printf '%s\n' "$percentage" | grep -Eq '^(0|50|100),00[  ]%$' || fail "the percentage is '$percentage'"
while IFS='|' read -r _ number result _; do
    printf '%s\n' "${result#* }" | grep -Eqx "$result_words" || fail "question $number: the result '$result'"
done < <(grep '^question|' "$work/shown")
while IFS='|' read -r _ _ state _; do
    printf '%s\n' "$state" | grep -Eqx "$states" || fail "a fact's state '$state'"
done < <(grep '^fact|' "$work/shown")
[ "$(grep -c '^fact|' "$work/shown")" -ge 1 ] || fail "no facts shown"

step "quorbel-progress starts in $language on the history"
LC_ALL="$locale" LANGUAGE= LANG= LC_MESSAGES= CUPS_SERVER="$work/no-cups.sock" "$progress" >>"$work/progress.log" 2>&1 &
progress_pid=$!
stop_at_exit "$progress_pid"
progress_window_shown() {
    [ -n "$(xdotool search --onlyvisible --name '^Quorbel Progress$' 2>/dev/null | head -n1 || true)" ]
}
await 10 progress_window_shown || fail "the progress window did not appear: $(cat "$work/progress.log")"
sleep 0.5
shot progress-window
kill -0 "$progress_pid" 2>/dev/null || fail "quorbel-progress ended: $(cat "$work/progress.log")"
echo "PASS"
