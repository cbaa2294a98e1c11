#!/usr/bin/env python3
"""Compiles the game-text files data/*.tsv into one C++ source.

Parsing the files at start cost the editor more than every table look-up after it. Here each file
becomes a constant array of its lines, every key and column a UTF-16 literal that a QStringView or a
QString::fromRawData points at without a copy, plus the line of each numeric key. The program's
lines are those tables::readTsv gives: blank lines and lines starting with '#' are left out.

  make_game_tables.py OUT.cpp FILE.tsv...

A line the program would silently pass over (a key that is no number, a key given twice, a line
missing a column, a malformed place-ID set) or text it would silently change (a stray carriage
return, bytes that are no UTF-8) fails the build with the file and line. OUT.cpp is written only
when everything is right, and left untouched when its contents stay the same.
"""

import os
import re
import sys

# The build runs this from the source tree, which gets no __pycache__ of the shared module.
sys.dont_write_bytecode = True
from generated_file import write_if_changed  # noqa: E402

# Keys are identifiers written out, decimal or 0x..; these files are keyed by name instead.
NAMED_KEYS = {"world_texts.tsv"}
# Columns after the key that the program or its tests read as numbers, or as sets of place IDs
# ("5, 190-194"); every other column is text.
NUMBER_COLUMNS = {"chests.tsv": {0}, "learned_abilities.tsv": {0}}
ID_SET_COLUMNS = {"places.tsv": {0}}

# The index from key to line is an array as long as the largest key, its entries 16-bit line numbers.
LARGEST_KEY = 0xFFFF
MOST_LINES = 0x7FFF

NUMBER = re.compile(r"0[xX][0-9A-Fa-f]+|[0-9]+")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Each line ends with its texts: at least the Japanese and the English one (or, for the character
# codes, the button caption and the display text).
FEWEST_COLUMNS = 2


class Refusal(Exception):
    pass


def number_value(text):
    """The value tables::parseKey gives a key written as decimal or 0x..; None for anything else."""
    if not NUMBER.fullmatch(text):
        return None
    return int(text[2:], 16) if text[:2].lower() == "0x" else int(text, 10)


def check_id_set(text):
    """Why a place-ID set like "72-89, 372" is malformed, or None."""
    parts = text.split(",")
    for part in parts:
        bounds = part.strip().split("-")
        values = [number_value(bound) for bound in bounds]
        if len(bounds) > 2 or None in values:
            return f"'{part.strip()}' is neither an ID nor a range of IDs"
        if values[-1] < values[0]:
            return f"the range '{part.strip()}' runs backwards"
    return None


def read_lines(path):
    """The lines of a file as the program reads them: (line number, key, columns)."""
    where = path
    with open(path, "rb") as file:
        data = file.read()
    if data.startswith(b"\xef\xbb\xbf"):
        raise Refusal(f"{where}:1: starts with a byte-order mark")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data[: error.start].count(b"\n") + 1
        raise Refusal(f"{where}:{line}: not UTF-8 ({error.reason})") from None
    lines = []
    for number, line in enumerate(text.split("\n"), start=1):
        if line.endswith("\r"):
            line = line[:-1]  # a file checked out with Windows line ends
        if "\r" in line:
            raise Refusal(f"{where}:{number}: a carriage return inside the line")
        if not line or line.startswith("#"):
            continue
        columns = line.split("\t")
        lines.append((number, columns[0], columns[1:]))
    return lines


def check_file(path, lines):
    """Refuses what the program would pass over; gives the line of each numeric key (None when named)."""
    where = path
    name = os.path.basename(path)
    if not lines:
        raise Refusal(f"{where}: holds no line")
    if len(lines) > MOST_LINES:
        raise Refusal(f"{where}: more than {MOST_LINES} lines")
    named = name in NAMED_KEYS
    first_line, _, first_fields = lines[0]
    line_of_key = {}
    line_number_of_key = {}
    for index, (number, key, fields) in enumerate(lines):
        if named:
            if not NAME.fullmatch(key):
                raise Refusal(f"{where}:{number}: the key '{key}' is no name (letters, digits, '_')")
            value = key
        else:
            value = number_value(key)
            if value is None:
                raise Refusal(f"{where}:{number}: the key '{key}' is no number (decimal or 0x..)")
            if value > LARGEST_KEY:
                raise Refusal(f"{where}:{number}: the key {key} is beyond {LARGEST_KEY:#x}")
        if value in line_of_key:
            raise Refusal(f"{where}:{number}: the key {key} again (first on line {line_number_of_key[value]})")
        line_of_key[value] = index
        line_number_of_key[value] = number
        if len(fields) < FEWEST_COLUMNS:
            raise Refusal(f"{where}:{number}: {len(fields)} column(s) after the key, too few for its texts")
        if len(fields) != len(first_fields):
            raise Refusal(
                f"{where}:{number}: {len(fields)} columns after the key, but {len(first_fields)} "
                f"on line {first_line}"
            )
        for column in NUMBER_COLUMNS.get(name, ()):
            if number_value(fields[column]) is None:
                raise Refusal(f"{where}:{number}: column {column + 2} '{fields[column]}' is no number")
        for column in ID_SET_COLUMNS.get(name, ()):
            problem = check_id_set(fields[column])
            if problem:
                raise Refusal(f"{where}:{number}: column {column + 2}: {problem}")
    return None if named else line_of_key


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def literal(text):
    """A QStringView over a UTF-16 literal of the text."""
    out = []
    for ch in text:
        if ch in '\\"?':  # '?' so that no "??x" reads as a trigraph
            out.append("\\" + ch)
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append(f"\\{ord(ch):03o}")
        else:
            out.append(ch)
    return f'QStringView(u"{"".join(out)}", {utf16_length(text)})'


def identifier(name):
    """The C++ name of a file's table: learned_abilities.tsv -> learnedAbilities."""
    words = re.split(r"[^A-Za-z0-9]+", os.path.splitext(name)[0])
    words = [word for word in words if word]
    result = words[0].lower() + "".join(word[:1].upper() + word[1:] for word in words[1:])
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", result):
        raise Refusal(f"{name}: the file name gives no C++ name")
    return result


def generate(paths):
    files = []
    for path in sorted(paths, key=os.path.basename):
        lines = read_lines(path)
        files.append((os.path.basename(path), lines, check_file(path, lines)))
    names = [identifier(name) for name, _, _ in files]
    if len(set(names)) != len(names):
        raise Refusal("two data files give the same C++ name")

    out = [
        "// Made by tools/make_game_tables.py from data/*.tsv at build time; edit the data files instead.",
        '#include "tables/data_file.h"',
        "",
        "namespace tables::data {",
        "",
    ]
    for (name, lines, line_of_key), cxx in zip(files, names):
        prefix = "k" + cxx[0].upper() + cxx[1:]
        out.append("namespace {")
        out.append(f"constexpr QStringView {prefix}Fields[] = {{")
        for number, _, fields in lines:
            out.append("    " + ", ".join(literal(field) for field in fields) + f",  // line {number}")
        out.append("};")
        out.append(f"constexpr DataLine {prefix}Lines[] = {{")
        first = 0
        for _, key, fields in lines:
            out.append(f"    {{{literal(key)}, {{{prefix}Fields + {first}, {len(fields)}}}}},")
            first += len(fields)
        out.append("};")
        if line_of_key is not None:
            index = [-1] * (max(line_of_key) + 1)
            for key, line in line_of_key.items():
                index[key] = line
            out.append(f"constexpr qint16 {prefix}LineOfKey[] = {{")
            for start in range(0, len(index), 16):
                out.append("    " + ", ".join(str(line) for line in index[start : start + 16]) + ",")
            out.append("};")
        out.append("} // namespace")
        line_index = f"{prefix}LineOfKey" if line_of_key is not None else "{}"
        out.append(f'constinit const DataFile {cxx}{{"{name}", {prefix}Lines, {line_index}}};')
        out.append("")
    out.append("std::span<const DataFile *const> allFiles()")
    out.append("{")
    out.append("    static constexpr const DataFile *files[] = {" + ", ".join("&" + n for n in names) + "};")
    out.append("    return files;")
    out.append("}")
    out.append("")
    out.append("} // namespace tables::data")
    return "\n".join(out) + "\n"


def main(arguments):
    if len(arguments) < 2:
        print("usage: make_game_tables.py OUT.cpp FILE.tsv...", file=sys.stderr)
        return 2
    try:
        write_if_changed(arguments[0], generate(arguments[1:]))
    except Refusal as refusal:
        print(f"error: {refusal}", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
