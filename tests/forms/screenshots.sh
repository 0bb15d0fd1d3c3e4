#!/usr/bin/env bash
# A picture of every window in every language the program speaks, as the previews show them, on an X server of its
# own: the start form, the operation form and the About box as made, the question form in a session of that
# language's problems and the results form after a sample session, named LANGUAGE-WINDOW.png.
# Usage: screenshots.sh BUILD_FOLDER SCREENSHOT_FOLDER [SCALE]   (SCALE 2: a high-DPI screen, QT_SCALE_FACTOR=2)
set -euo pipefail
build=$(realpath "$1")
shots=$(realpath -m "$2")
scale=${3:-1}
mkdir -p "$shots"
work=$(mktemp -d)
screen="$((1024 * scale))x$((768 * scale))x24"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" SDL_AUDIODRIVER=dummy \
    XDG_RUNTIME_DIR="$work" LANGUAGE=

forms="$build/tests/forms/quorbel_forms_preview"
for locale in C.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8; do
    language=${locale%%[_.]*}
    [ "$language" = C ] && language=en
    for window in startfrm Form6 AboutBox Form1 Form3; do
        case $window in
        Form1) command=("$build/tests/quiz/quorbel_quiz_preview") ;;
        Form3) command=("$build/tests/results/quorbel_results_preview") ;;
        *) command=("$forms" "$window") ;;
        esac
        LC_ALL=$locale "${command[@]}" --quit-after 3000 >/dev/null 2>&1 &
        preview=$!
        sleep 2
        import -window root "$shots/$language-$window.png"
        wait $preview
    done
done
echo "screenshots in $shots"
