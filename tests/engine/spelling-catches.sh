#!/usr/bin/env bash
# Shows that the spelling check catches a fault: it checks a copy of a language file with one text replaced (a
# plural broken, a typo made) and succeeds only when the check fails and names the word it broke.
#
#   spelling-catches.sh SENTENCES-PROGRAM LANGUAGE-FILE TEXT BROKEN-TEXT BROKEN-WORD
set -euo pipefail
program=$1
file=$2
text=$3
broken=$4
word=$5

folder=$(mktemp -d /tmp/quorbel-spelling-catches-XXXXXX)
trap 'rm -rf "$folder"' EXIT
copy="$folder/$(basename "$file")"
python3 - "$file" "$copy" "$text" "$broken" << 'PYTHON'
import sys
source, copy, text, broken = sys.argv[1:]
content = open(source, encoding="utf-8").read()
if content.count(text) != 1:
    sys.exit(f"{source} holds {text!r} {content.count(text)} times, not once")
open(copy, "w", encoding="utf-8").write(content.replace(text, broken))
PYTHON

if output=$(bash "$(dirname "$0")/spelling.sh" "$program" "$copy"); then
  echo "the check passed a file with $broken in place of $text:"
  echo "$output"
  exit 1
fi
echo "$output"
if ! grep -q -F -- "  $word: " <<< "$output"; then
  echo "the check failed, but did not name $word"
  exit 1
fi
