#!/usr/bin/env python3
"""Renders every level at a few moments of its recorded solution and lays the
shots out in one contact sheet, a row per level, to see the whole level set
at a glance after a change.

Each level's solution (assets/replays) is played once headless to learn when
it ends, then again with a UI script that takes the game's own screenshots
(`--replay` with `--script`) at the chosen moments; build/contact_sheet joins
them. Build first (`make build`).

  tools/gallery/gallery.py                          # build/gallery.png
  tools/gallery/gallery.py --out sheet.png --moments 1,4,8,end --levels 3,7 --bonus 1
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FLOW = ROOT / "assets" / "templates" / "LevelFlow.json"
REPLAYS = ROOT / "assets" / "replays"
# Past the finish line by this much, so the end shot shows the finish reached.
AFTER_END = 0.3


def level_lists():
    flow = json.loads(FLOW.read_text())
    controller = next(c for c in flow["components"] if c["type"] == "MapController")
    return len(controller["fields"]["maps"]), len(controller["fields"]["mapBouns"])


def run_game(build, args, data_dir):
    env = dict(os.environ, SDL_RENDER_DRIVER="software", SDL_VIDEODRIVER="dummy",
               SDL_AUDIODRIVER="dummy")
    cmd = [str(build / "game"), "--headless", "--data-dir", data_dir] + args
    out = subprocess.run(cmd, env=env, capture_output=True, text=True)
    lines = [l for l in out.stdout.splitlines() if l.startswith("{")]
    if not lines:
        sys.exit("no result from %s:\n%s" % (" ".join(cmd), out.stderr[-2000:]))
    return json.loads(lines[-1])


def shoot(build, replay, moments, work, tag):
    """Screenshots of one solution; returns (file, label) pairs. Each run gets
    a fresh data folder: saved progress would change the run."""
    end = run_game(build, ["--replay", str(replay), "--seconds", "600"],
                   os.path.join(work, "data-end-" + tag))["seconds"]
    times = sorted({min(end + AFTER_END, m) for m in moments if m != "end" and m < end} |
                   ({end + AFTER_END} if "end" in moments else set()))
    script, shots, clock = [], [], 0.0
    for t in times:
        script.append({"wait": round(t - clock, 3)})
        clock = t
        path = os.path.join(work, "%s-%05.1f.png" % (tag, t))
        script.append({"screenshot": path})
        shots.append((path, "%s  %.1f s%s" % (tag, t, " (end)" if t > end else "")))
    script_file = os.path.join(work, tag + ".json")
    Path(script_file).write_text(json.dumps(script))
    result = run_game(build, ["--replay", str(replay), "--script", script_file],
                      os.path.join(work, "data-shots-" + tag))
    if not result.get("ok"):
        sys.exit("%s: the screenshot script failed: %s" % (tag, result))
    return shots


def parse_moments(text):
    return [m if m == "end" else float(m) for m in text.split(",")]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=str(ROOT / "build"))
    ap.add_argument("--out", default=str(ROOT / "build" / "gallery.png"))
    ap.add_argument("--moments", default="1,4,8,end", help="seconds into each solution, and 'end'")
    ap.add_argument("--levels", help="normal levels to show (default: all; \"\" for none)")
    ap.add_argument("--bonus", help="bonus levels to show (default: all; \"\" for none)")
    ap.add_argument("--scale", type=float, default=0.3)
    args = ap.parse_args()
    build = Path(args.build)
    moments = parse_moments(args.moments)
    normal, bonus = level_lists()
    # Not given: all of them; given empty: none.
    pick = lambda text, n: list(range(n)) if text is None else [int(x) for x in text.split(",") if x]
    runs = [(REPLAYS / ("map-%d.json" % i), "level %d" % i) for i in pick(args.levels, normal)]
    runs += [(REPLAYS / ("bonus-%d.json" % i), "bonus %d" % i) for i in pick(args.bonus, bonus)]
    with tempfile.TemporaryDirectory() as work:
        cells = []
        for replay, tag in runs:
            if not replay.exists():
                print("skipped %s: no %s" % (tag, replay.name), file=sys.stderr)
                continue
            cells += [{"image": f, "label": label} for f, label in shoot(build, replay, moments, work, tag)]
        manifest = os.path.join(work, "sheet.json")
        Path(manifest).write_text(json.dumps({"columns": len(moments), "scale": args.scale,
                                              "cells": cells}))
        subprocess.run([str(build / "contact_sheet"), manifest, args.out], check=True)
    print(args.out)


if __name__ == "__main__":
    main()
