#!/usr/bin/env python3
"""Writes every character the game can draw from its own texts: the string
tables, the screens' literal texts and printable ASCII (numbers, key names,
ad stand-ins). The browser's packed font is cut down to these.

    tools/fonts/glyphs.py ASSETS_DIR OUT_FILE
"""
import json
import pathlib
import sys


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def screen_texts(node):
    text = node.get("text")
    if isinstance(text, dict):
        yield from strings(text.get("text", ""))
        yield from strings(text.get("args", []))
        yield from strings(text.get("fits", []))
    for child in node.get("children", []):
        yield from screen_texts(child)


def main(assets, out):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for table in sorted((assets / "text").glob("*.json")):
        for s in strings(json.loads(table.read_text(encoding="utf-8")).get("texts", {})):
            chars.update(s)
    for screen in sorted((assets / "ui").rglob("*.json")):
        doc = json.loads(screen.read_text(encoding="utf-8"))
        if isinstance(doc, dict):
            for s in screen_texts(doc):
                chars.update(s)
    chars.discard("\n")
    pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), sys.argv[2])
