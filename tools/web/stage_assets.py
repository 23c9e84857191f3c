#!/usr/bin/env python3
"""Mirrors the asset folder into the folder the page packs, its sounds as IMA ADPCM
(adpcm.py). Only what changed is written again, and the stamp file is touched only
then, so the page is linked again only when what it packs has changed.

  stage_assets.py ASSETS STAGED STAMP
"""
import shutil
import sys
from pathlib import Path

import adpcm


def stage(source, target):
    """Writes `target` from `source` if it is missing or older; returns whether it did."""
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return False
    target.parent.mkdir(parents=True, exist_ok=True)
    if source.suffix == ".wav":
        adpcm.encode_file(source, target)
    else:
        shutil.copyfile(source, target)
    return True


def main(assets, staged, stamp):
    wanted = {p.relative_to(assets) for p in assets.rglob("*") if p.is_file()}
    changed = False
    for name in sorted(wanted):
        changed |= stage(assets / name, staged / name)
    for old in [p for p in staged.rglob("*") if p.is_file()]:
        if old.relative_to(staged) not in wanted:
            old.unlink()
            changed = True
    if changed or not stamp.exists():
        stamp.touch()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*(Path(a) for a in sys.argv[1:]))
