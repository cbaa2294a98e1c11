#!/usr/bin/env python3
"""Makes the editor's user-interface font from Noto Sans CJK JP.

The system's Noto Sans CJK holds 65,535 glyphs with CFF outlines, and FreeType spends most of the
editor's start decoding them. The font made here holds only the characters the program can show, with
TrueType outlines and no hinting (far cheaper to load), under a family name of its own so that it never
stands in for the system's font. Its metrics are the original's: the window looks the same.

Two steps, so that an edit of a source file costs a rebuild of the font only when it brings a new
character:

  make_ui_font.py characters OUT.txt [--translations QM]... FILE...
      Every character of the files (game texts and sources, all of them: whatever is written there may
      be shown), of the translations of the Qt catalogue(s), printable ASCII and a few characters
      Qt or the program make themselves. OUT.txt is left untouched when its contents stay the same.

  make_ui_font.py font CHARACTERS.txt SOURCE OUT.ttf
      SOURCE is the Noto Sans CJK collection (.ttc, the face named "Noto Sans CJK JP" is taken) or a
      single Noto Sans CJK JP .otf.
"""

import argparse
import os
import struct
import sys
import tempfile

# The build runs this from the source tree, which gets no __pycache__ of the shared module.
sys.dont_write_bytecode = True
from generated_file import write_if_changed  # noqa: E402

FAMILY = "Aldervale UI"
POSTSCRIPT_NAME = "AldervaleUI-Regular"
SOURCE_FAMILY = "Noto Sans CJK JP"

# Printable ASCII: numbers, paths and messages built at run time.
ASCII = [chr(c) for c in range(0x20, 0x7F)]
# Characters no source file spells out: the ellipsis of elided texts, the ideographic space the
# fields are measured in, and the full-width forms a Japanese input method types into the fields.
MADE_AT_RUN_TIME = ["\u2026", "\u3000"] + [chr(c) for c in range(0xFF01, 0xFF5F)]

# The shaping features Qt asks HarfBuzz for in horizontal text; vertical and alternate forms are
# left out, with the glyphs only they reach.
LAYOUT_FEATURES = ["ccmp", "locl", "calt", "clig", "liga", "rlig", "kern", "mark", "mkmk"]

QM_MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
QM_MESSAGES = 0x69
QM_END, QM_TRANSLATION, QM_OBSOLETE1 = 1, 3, 5
QM_TEXT_TAGS = {6, 7, 8}  # source text, context, comment: skipped


def qm_translations(path):
    """The translated texts of a Qt .qm catalogue."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:16] != QM_MAGIC:
        raise ValueError(f"{path}: not a Qt translation catalogue")
    texts = []
    pos = 16
    while pos + 5 <= len(data):
        tag = data[pos]
        (length,) = struct.unpack(">I", data[pos + 1 : pos + 5])
        block = data[pos + 5 : pos + 5 + length]
        pos += 5 + length
        if tag != QM_MESSAGES:
            continue
        m = 0
        while m < len(block):
            item = block[m]
            m += 1
            if item == QM_END:
                continue
            if item == QM_OBSOLETE1:
                m += 4
                continue
            if item != QM_TRANSLATION and item not in QM_TEXT_TAGS:
                raise ValueError(f"{path}: unknown message item {item}")
            (size,) = struct.unpack(">I", block[m : m + 4])
            m += 4
            if size == 0xFFFFFFFF:  # no translation
                continue
            if item == QM_TRANSLATION:
                texts.append(block[m : m + size].decode("utf-16-be"))
            m += size
    return texts


def collect_characters(args):
    characters = set(ASCII) | set(MADE_AT_RUN_TIME)
    for path in args.files:
        with open(path, encoding="utf-8") as file:
            characters |= set(file.read())
    for path in args.translations:
        for text in qm_translations(path):
            characters |= set(text)
    # Controls and line breaks are never drawn as glyphs; surrogates cannot be encoded.
    shown = sorted(c for c in characters if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF)
    write_if_changed(args.out, "".join(shown) + "\n")


def open_source_font(path):
    from fontTools.ttLib import TTCollection, TTFont

    if path.lower().endswith((".ttc", ".otc")):
        collection = TTCollection(path, lazy=True)
        for number, face in enumerate(collection.fonts):
            if face["name"].getDebugName(1) == SOURCE_FAMILY:
                return TTFont(path, fontNumber=number, lazy=True)
        raise ValueError(f"{path} holds no face named {SOURCE_FAMILY}")
    font = TTFont(path, lazy=True)
    if font["name"].getDebugName(1) != SOURCE_FAMILY:
        raise ValueError(f"{path} is not {SOURCE_FAMILY}")
    return font


def to_truetype_outlines(font):
    """Replaces the CFF outlines by quadratic TrueType ones, without instructions."""
    from fontTools.pens.cu2quPen import Cu2QuPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import newTable

    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        # Within one font unit of the cubic curves; TrueType runs clockwise where CFF runs the other way.
        glyph_set[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
        glyphs[name] = pen.glyph()

    font["loca"] = newTable("loca")
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = glyphs
    del font["CFF "]
    if "VORG" in font:  # vertical origins belong to CFF fonts
        del font["VORG"]
    glyf.compile(font)

    # TrueType takes a glyph's left side bearing from its outline.
    hmtx = font["hmtx"]
    for name, glyph in glyphs.items():
        advance, _ = hmtx[name]
        hmtx[name] = (advance, getattr(glyph, "xMin", 0))

    maxp = font["maxp"] = newTable("maxp")
    maxp.tableVersion = 0x00010000
    maxp.maxZones = 1
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    font["post"].formatType = 3.0  # no glyph names: nothing here looks glyphs up by name
    font.sfntVersion = "\0\1\0\0"


def rename(font):
    """Gives the font its own names; copyright, licence and credits stay as they are."""
    name = font["name"]
    version = name.getDebugName(5) or ""
    own = {1: FAMILY, 2: "Regular", 3: f"{POSTSCRIPT_NAME};{version}", 4: f"{FAMILY} Regular",
           6: POSTSCRIPT_NAME}
    name.names = [record for record in name.names if record.nameID not in own and
                  record.nameID not in (16, 17, 18, 21, 22)]
    for name_id, text in own.items():
        name.setName(text, name_id, 3, 1, 0x409)
    name.setName(f"{SOURCE_FAMILY} cut to the characters of the Aldervale save editor, with TrueType "
                 "outlines and no hinting. A Modified Version under the SIL Open Font License 1.1.",
                 10, 3, 1, 0x409)


def make_font(args):
    from fontTools import subset

    with open(args.characters, encoding="utf-8") as file:
        characters = file.read().rstrip("\n")
    font = open_source_font(args.source)

    options = subset.Options()
    options.hinting = False
    options.desubroutinize = True
    options.layout_features = LAYOUT_FEATURES
    options.name_IDs = ["*"]  # keep the copyright and licence records
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["BASE", "VORG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)

    to_truetype_outlines(font)
    rename(font)

    # Written beside the target and moved into place, so that a build stopped half-way leaves no
    # broken font behind.
    directory = os.path.dirname(os.path.abspath(args.out))
    os.makedirs(directory, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=directory, suffix=".ttf")
    os.close(handle)
    try:
        font.save(temporary)
        os.chmod(temporary, 0o644)
        os.replace(temporary, args.out)
    except BaseException:
        os.unlink(temporary)
        raise


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    steps = parser.add_subparsers(dest="step", required=True)
    chars = steps.add_parser("characters")
    chars.add_argument("out")
    chars.add_argument("--translations", action="append", default=[])
    chars.add_argument("files", nargs="+")
    chars.set_defaults(run=collect_characters)
    font = steps.add_parser("font")
    font.add_argument("characters")
    font.add_argument("source")
    font.add_argument("out")
    font.set_defaults(run=make_font)
    args = parser.parse_args()
    try:
        args.run(args)
    except (OSError, ValueError) as error:
        print(f"make_ui_font.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
