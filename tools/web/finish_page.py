#!/usr/bin/env python3
"""Finishes the linked page in its build folder: tells the page how big its files
are (for its progress bar), copies the manifest and icons beside it, writes the
service worker with this build's version and file list, writes a gzip copy of
each file for the server to send as it is, and measures the first screen's
download into size.json.

  finish_page.py BUILD WEB FONT...
"""
import gzip
import hashlib
import json
import re
import shutil
import sys
from pathlib import Path

# What the page fetches before its first screen shows, in the order it asks.
FIRST_SCREEN = ["game.html", "game.js", "game.wasm", "game.data"]
# What the installed page needs besides, to open offline.
INSTALLED = ["manifest.webmanifest", "icon-192.png", "icon-512.png"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest")
# The mark stays, with the sizes after it, so finishing the same page again is harmless.
SIZES = re.compile(r"/\*FILE_SIZES\*/\{[^}]*\}")
BUILD_MARK = "/*BUILD*/null"


def gzipped(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


def tell_sizes(build):
    page = build / "game.html"
    sizes = {name: (build / name).stat().st_size for name in ("game.wasm", "game.data")}
    text, found = SIZES.subn("/*FILE_SIZES*/" + json.dumps(sizes), page.read_text())
    if found != 1:
        sys.exit(f"{page}: no /*FILE_SIZES*/{{}} to fill in")
    page.write_text(text)


def write_worker(build, web):
    files = {name: hashlib.sha256((build / name).read_bytes()).hexdigest()
             for name in FIRST_SCREEN + INSTALLED}
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    template = (web / "sw.js").read_text()
    if BUILD_MARK not in template:
        sys.exit(f"{web / 'sw.js'}: no {BUILD_MARK} to fill in")
    worker = template.replace(BUILD_MARK, json.dumps({"version": version, "files": files}))
    (build / "sw.js").write_text(worker)
    return version


def served_size(file):
    """The bytes a browser receives: the gzip copy where there is one."""
    packed = file.with_name(file.name + ".gz")
    return (packed if packed.exists() else file).stat().st_size


def main(build, web, fonts):
    tell_sizes(build)
    for name in INSTALLED:
        shutil.copyfile(web / name, build / name)
    version = write_worker(build, web)
    for file in [build / n for n in FIRST_SCREEN + INSTALLED] + [build / "sw.js"]:
        if file.suffix in COMPRESSED:
            (build / (file.name + ".gz")).write_bytes(gzipped(file.read_bytes()))
    sizes = {name: served_size(build / name) for name in FIRST_SCREEN}
    total = sum(sizes.values())
    (build / "size.json").write_text(
        json.dumps({"first_screen_bytes": total, "files": FIRST_SCREEN}) + "\n")
    parts = ", ".join(f"{name} {size / 1e6:.2f} MB" for name, size in sizes.items())
    font_bytes = sum(len(gzipped(Path(f).read_bytes())) for f in fonts)
    print(f"web: first screen {total / 1e6:.2f} MB compressed ({parts}); "
          f"the fonts are {font_bytes / 1e6:.2f} MB of it; build {version}")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:])
