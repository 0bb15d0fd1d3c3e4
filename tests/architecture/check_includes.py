#!/usr/bin/env python3
"""Checks every #include of the program's libraries and programs against the module table of docs/ARCHITECTURE.md.

The table is the one place that says what each target may include: the headers of the libraries in the folders
named under "May include" (a library's folder: "forms" holds forms/controls/Label.h, "quiz/logic" another library)
and the kinds of system header ("System headers": C++, POSIX, Qt, SDL, SQLite, CUPS, libpq, each kind optionally held to
the files named after it in parentheses). A target may always include its own headers. Which files belong to which
target comes from the build (a file CMake writes: a target, its source folder and its sources a line).

Exits 1 and names each include that the table does not allow, each target the table lacks or places in another
folder, each header that no target holds, and each library a row may include that is not in a row above it. With --pretend-include FILE:HEADER the check reads FILE as if it held that include too, and with
--expect-violations N it succeeds only when it finds exactly N violations: so the test shows that the check catches
one.
"""

import argparse
import os
import re
import sys

SYSTEM_KINDS = ("C++", "POSIX", "Qt", "SDL", "SQLite", "CUPS", "libpq")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
NO_ENTRY = {"", "—", "-", "none"}


def system_kind(header):
    if header.startswith("Q"):
        return "Qt"
    if header == "SDL.h" or header.startswith("SDL_"):
        return "SDL"
    if header == "sqlite3.h":
        return "SQLite"
    if header.startswith("cups/"):
        return "CUPS"
    if header.startswith("libpq"):
        return "libpq"
    if re.fullmatch(r"[a-z_]+", header):
        return "C++"
    return "POSIX"


def split_outside_parentheses(text):
    parts, depth, current = [], 0, ""
    for character in text:
        if character == "(":
            depth += 1
        elif character == ")":
            depth -= 1
        if character == "," and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += character
    parts.append(current)
    return [part.strip() for part in parts if part.strip()]


def cell_entries(cell):
    """The entries of a table cell: [(name, files or None)]."""
    entries = []
    for part in split_outside_parentheses(cell.replace("`", "")):
        match = re.fullmatch(r"([^()]+?)\s*(?:\(([^()]*)\))?", part)
        if not match:
            raise ValueError(f"cannot read {part!r}")
        name = match.group(1).strip()
        if name.lower() in NO_ENTRY:
            continue
        files = None
        if match.group(2) is not None:
            files = {file.strip() for file in match.group(2).split(",") if file.strip()}
        entries.append((name, files))
    return entries


def read_table(architecture):
    """[(target, folder, allowed folders, {system kind: files or None})] from the table with "May include", in order."""
    rows = [line.strip() for line in open(architecture, encoding="utf-8")]
    for index, line in enumerate(rows):
        if line.startswith("|") and "May include" in line and "System headers" in line:
            header = [cell.strip() for cell in line.strip("|").split("|")]
            break
    else:
        raise ValueError(f"{architecture}: no table with the columns 'May include' and 'System headers'")
    column = {name: header.index(name) for name in ("Folder", "Target", "May include", "System headers")}
    table = []
    for line in rows[index + 2 :]:
        if not line.startswith("|"):
            break
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        folder = cells[column["Folder"]].strip("`")
        folders = [name for name, _ in cell_entries(cells[column["May include"]])]
        kinds = {}
        for kind, files in cell_entries(cells[column["System headers"]]):
            if kind not in SYSTEM_KINDS:
                raise ValueError(f"{architecture}: unknown kind of system header {kind!r}")
            kinds[kind] = files
        for target, _ in cell_entries(cells[column["Target"]]):
            table.append((target.split()[0], folder, folders, kinds))
    return table


def check_table(table, targets):
    """The table's own rules: each target in its folder, and including only libraries of rows above it."""
    violations = []
    above = set()
    for target, folder, folders, _ in table:
        if target not in targets:
            violations.append(f"{target}: in the table but not a target of the build")
        elif "src/" + targets[target][0] != folder:
            violations.append(f"{target}: in src/{targets[target][0]}, not in {folder} as the table says")
        for allowed in folders:
            if allowed not in above:
                violations.append(f"{target}: may include {allowed}, which is no library of a row above it")
        above.add(folder.removeprefix("src/"))
    return violations


def read_sources(sources_file, source_root):
    """{target: (its folder, the set of its files)}, relative to source_root."""
    targets = {}
    for line in open(sources_file, encoding="utf-8"):
        if not line.strip():
            continue
        target, folder, sources = line.rstrip("\n").split("\t")
        files = set()
        for source in sources.split(";"):
            path = os.path.normpath(os.path.join(folder, source))
            if path.startswith(source_root + os.sep) and path.endswith((".h", ".cpp")):
                files.add(os.path.relpath(path, source_root))
        targets[target] = (os.path.relpath(folder, source_root), files)
    return targets


def includes_of(path, extra):
    lines = open(path, encoding="utf-8").read().splitlines() + extra
    return [(match.group(1), match.group(2)) for match in map(INCLUDE.match, lines) if match]


def check(rows, targets, source_root, pretended):
    table = {target: (folders, kinds) for target, _, folders, kinds in rows}
    violations = check_table(rows, targets)
    owner = {file: target for target, (_, files) in targets.items() for file in files}
    for target in sorted(targets):
        if target not in table:
            violations.append(f"{target}: not in the table")
            continue
        folders, kinds = table[target]
        for file in sorted(targets[target][1]):
            for bracket, header in includes_of(os.path.join(source_root, file), pretended.get(file, [])):
                where = f"{file}: {bracket}{header}{'>' if bracket == '<' else chr(34)}"
                if bracket == "<":
                    kind = system_kind(header)
                    files = kinds.get(kind, ())
                    if files == () or (files is not None and os.path.basename(file) not in files):
                        violations.append(f"{where}: {target} may not include {kind} headers here")
                    continue
                beside = os.path.normpath(os.path.join(os.path.dirname(file), header))
                included = beside if os.path.exists(os.path.join(source_root, beside)) else header
                if included not in owner:
                    violations.append(f"{where}: no target holds this header")
                elif owner[included] != target and targets[owner[included]][0] not in folders:
                    violations.append(f"{where}: {target} may not include {owner[included]}'s headers")
    return violations


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--architecture", required=True)
    parser.add_argument("--sources", required=True, help="the targets and their sources, as CMake wrote them")
    parser.add_argument("--source-root", required=True, help="the folder the includes are written from (src)")
    parser.add_argument("--pretend-include", action="append", default=[], metavar="FILE:HEADER")
    parser.add_argument("--expect-violations", type=int)
    arguments = parser.parse_args()

    source_root = os.path.normpath(arguments.source_root)
    pretended = {}
    for item in arguments.pretend_include:
        file, header = item.split(":", 1)
        line = f"#include {header}" if header.startswith("<") else f'#include "{header}"'
        pretended.setdefault(file, []).append(line)
    targets = read_sources(arguments.sources, source_root)
    violations = check(read_table(arguments.architecture), targets, source_root, pretended)
    for violation in violations:
        print(violation)
    if arguments.expect_violations is not None:
        if len(violations) != arguments.expect_violations:
            print(f"expected {arguments.expect_violations} violations, found {len(violations)}")
            return 1
        return 0
    if violations:
        print(f"{len(violations)} includes or targets disagree with the table in {arguments.architecture}")
        return 1
    print(f"every include of the {len(targets)} targets agrees with the table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
