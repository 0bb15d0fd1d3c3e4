#!/usr/bin/env python3
"""Checks a program's translation files (translations/<name>_<language>.ts) against its code and against themselves.

Runs lupdate, as the build's update target does, into copies of the files in a folder of its own, and names:
each text of the code that a file has no finished translation of (a text added or changed without its
translation); each translation a file holds of a text no longer in the code; each translation whose placeholders
(%1 to %99, %n) or whose mark of a menu key (&) differ from its source's, and each of a text with a count that lacks a
plural form; each language without its word-problem file (src/engine/word-problems) or the other way round; and what
lrelease reports unfinished. Exits 1 when it finds any.

With --pretend-source FILE the code holds that file too, and with --pretend-translation CONTEXT|SOURCE|TEXT that
message's translation is TEXT in every language; with --expect-problems N it succeeds only when it finds exactly N
problems: so the tests show that the check catches a text without its translation and a wrong placeholder.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d{1,2}|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def menu_keys(text):
    return len(re.findall(r"&(?!&)", (text or "").replace("&&", "")))


def messages(path):
    """{(context, source): message element} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return []
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.findall("numerusform")]
    return [translation.text or ""]


def pretend_translation(path, pretended):
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            key = (context.findtext("name"), message.findtext("source"))
            if key in pretended:
                translation = message.find("translation")
                for form in translation.findall("numerusform"):
                    form.text = pretended[key]
                if message.get("numerus") != "yes":
                    translation.text = pretended[key]
    tree.write(path, encoding="utf-8", xml_declaration=True)


def check_message(language, key, message):
    context, source = key
    where = f"{language}: {context}: {source!r}"
    problems = []
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "unfinished"
    texts = translations_of(message)
    if kind == "unfinished" or not any(texts):
        return [f"{where}: no translation (translate it, e.g. with Qt Linguist)"]
    if kind in ("vanished", "obsolete"):
        return [f"{where}: translated, but no longer in the code"]
    if message.get("numerus") == "yes" and len(texts) < 2:
        problems.append(f"{where}: a text with a count needs its plural forms")
    for text in texts:
        if placeholders(text) != placeholders(source):
            problems.append(f"{where}: {text!r} has the placeholders {placeholders(text)}, its source {placeholders(source)}")
        if menu_keys(text) != menu_keys(source):
            problems.append(f"{where}: {text!r} marks {menu_keys(text)} menu keys with &, its source {menu_keys(source)}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--lupdate-options", required=True, help="lupdate's options, parted by |")
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--sources", required=True, help="the program's source folders, parted by |")
    parser.add_argument("--name", required=True, help="the .ts files' name before _<language>")
    parser.add_argument("--word-problems", required=True, help="the folder of the word problems' language files")
    parser.add_argument("--pretend-source", action="append", default=[])
    parser.add_argument("--pretend-translation", action="append", default=[], metavar="CONTEXT|SOURCE|TEXT")
    parser.add_argument("--expect-problems", type=int)
    arguments = parser.parse_args()

    root = os.path.abspath(arguments.source_root)
    folder = os.path.join(root, "translations")
    files = sorted(f for f in os.listdir(folder) if re.fullmatch(re.escape(arguments.name) + r"_[a-zA-Z_]+\.ts", f))
    languages = {f[len(arguments.name) + 1 : -3]: f for f in files}
    problems = []

    word_languages = {f[:-4] for f in os.listdir(arguments.word_problems) if f.endswith(".txt")} - {"en"}
    for language in sorted(word_languages - set(languages)):
        problems.append(f"{language}: word problems, but no translations/{arguments.name}_{language}.ts")
    for language in sorted(set(languages) - word_languages):
        problems.append(f"{language}: translations/{languages[language]}, but no word problems {language}.txt")

    pretended = {}
    for item in arguments.pretend_translation:
        context, source, text = item.split("|", 2)
        pretended[(context, source.replace("\\n", "\n"))] = text

    with tempfile.TemporaryDirectory(prefix="quorbel-translations-") as work:
        copies = {}
        for language, name in languages.items():
            copies[language] = os.path.join(work, name)
            shutil.copyfile(os.path.join(folder, name), copies[language])
            if pretended:
                pretend_translation(copies[language], pretended)
        sources = [os.path.join(root, s) for s in arguments.sources.split("|")] + arguments.pretend_source
        options = [o for o in arguments.lupdate_options.split("|") if o]
        # The copies stand where the originals do, for lupdate: the same references, and no messages of its own.
        updated = subprocess.run([arguments.lupdate, *options, *sources, "-ts", *copies.values()], cwd=root,
                                 capture_output=True, text=True)
        if updated.returncode != 0:
            problems.append(f"lupdate failed: {updated.stderr.strip()}")
        for language, copy in sorted(copies.items()):
            before = messages(os.path.join(folder, languages[language]))
            after = messages(copy)
            for key in sorted(set(before) - set(after)):
                problems.append(f"{language}: {key[0]}: {key[1]!r}: translated, but no longer in the code")
            for key, message in sorted(after.items()):
                problems += check_message(language, key, message)
            released = subprocess.run([arguments.lrelease, copy, "-qm", os.path.join(work, language + ".qm")],
                                      capture_output=True, text=True)
            unfinished = re.search(r"(\d+) unfinished", released.stdout)
            if released.returncode != 0 or not unfinished:
                problems.append(f"{language}: lrelease failed: {released.stdout.strip()} {released.stderr.strip()}")
            elif unfinished.group(1) != "0":
                problems.append(f"{language}: lrelease reports {unfinished.group(1)} unfinished")

    for problem in problems:
        print(problem)
    if arguments.expect_problems is not None:
        if len(problems) != arguments.expect_problems:
            print(f"expected {arguments.expect_problems} problems, found {len(problems)}")
            return 1
        return 0
    if problems:
        print(f"{len(problems)} problems with translations/{arguments.name}_*.ts; after adding or changing a text, "
              f"run `cmake --build build --target {arguments.name}_lupdate` and translate what it marks unfinished")
        return 1
    print(f"the translations of {', '.join(sorted(languages))} are complete and in step with the code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
