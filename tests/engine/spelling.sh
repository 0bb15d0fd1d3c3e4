#!/usr/bin/env bash
# Checks the spelling of every sentence a language file's templates can make with the hunspell dictionary the
# file names (its names count as known words): any word the dictionary does not know fails the check, and is
# shown with a sentence that holds it.
#
#   spelling.sh SENTENCES-PROGRAM LANGUAGE-FILE
#
# SENTENCES-PROGRAM is build/tests/engine/quorbel_word_problem_sentences. Writes only in a temporary folder of its own.
set -euo pipefail
program=$1
file=$2

if ! command -v hunspell > /dev/null; then
  echo "hunspell is not installed (scripts/install-deps.sh installs it with its dictionaries)"
  exit 1
fi
dictionary=$("$program" --dictionary "$file")
folder=$(mktemp -d /tmp/quorbel-spelling-XXXXXX)
trap 'rm -rf "$folder"' EXIT

"$program" --names "$file" > "$folder/names"
"$program" "$file" > "$folder/sentences"
# hunspell names a dictionary it cannot find on its standard error and checks nothing.
listed=$(hunspell -D 2>&1 < /dev/null || true)
if ! grep -q "/$dictionary\$" <<< "$listed"; then
  echo "no hunspell dictionary $dictionary (scripts/install-deps.sh installs it)"
  exit 1
fi
hunspell -d "$dictionary" -i UTF-8 -p "$folder/names" -l < "$folder/sentences" | sort -u > "$folder/unknown"

sentences=$(wc -l < "$folder/sentences")
if [ -s "$folder/unknown" ]; then
  echo "$file: $(wc -l < "$folder/unknown") words that $dictionary does not know, in $sentences sentences:"
  while IFS= read -r word; do
    echo "  $word: $(grep -m 1 -F -- "$word" "$folder/sentences")"
  done < "$folder/unknown"
  exit 1
fi
echo "$file: $sentences sentences, every word known to $dictionary"
