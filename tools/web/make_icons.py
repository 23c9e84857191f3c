#!/usr/bin/env python3
"""Draws the installed page's icons (web/icon-192.png, web/icon-512.png): the splash's
yellow wheel on its blue, filling the square so a round or squircle mask keeps it.
The PNGs are committed; the build never runs this.

  tools/web/make_icons.py
"""
import math
import struct
import zlib
from pathlib import Path

WEB = Path(__file__).resolve().parents[2] / "web"
BLUE = (0x1C, 0x3F, 0x8C)
DEEP = (0x0E, 0x22, 0x4D)
YELLOW = (0xFF, 0xC9, 0x3C)
TYRE = (0x2B, 0x2B, 0x33)
SPOKES = 6


def colour_at(x, y, size):
    """The colour of pixel (x, y): tyre, rim, spokes and hub inside the safe circle."""
    cx = cy = size / 2
    r = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / (size / 2)
    angle = math.atan2(y + 0.5 - cy, x + 0.5 - cx)
    if r > 0.62:
        return BLUE if r > 0.7 else DEEP
    if r > 0.48:
        return TYRE
    if r > 0.42 or r < 0.1:
        return YELLOW
    spoke = abs(math.sin((angle * SPOKES) / 2)) * r * size
    return YELLOW if spoke < size * 0.012 else BLUE


def png(size):
    rows = b"".join(b"\0" + bytes(c for x in range(size) for c in colour_at(x, y, size))
                    for y in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    for size in (192, 512):
        (WEB / f"icon-{size}.png").write_bytes(png(size))
