#!/usr/bin/env python3
"""Checks the rules of the level set on the maps themselves (run by ctest):

- each map's Index is its position in its list minus one;
- every level after the tutorial holds at least three distinct challenges;
- every hazard, mechanism and mover appears in at least two maps;
- every map names its set piece, and a normal map its chapter (six maps a
  chapter, in list order, as the level list shows them); a map the tools
  wrote says so;
- no stretch of flat road with nothing on it is longer than a screen.

A challenge is an object of a template named below; the road is the top of
the ground polygons; an object covers the road for `REACH` units either side.

  tools/levels/check.py          # prints each problem; exit status 1 if any
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCREEN = 60  # world units across the portrait view
REACH = 8
CHAPTER_SIZE = 6  # the level list's chapters (MapController::kChapterSize)

# Template class -> the hazard, mechanism or mover it is.
KINDS = {
    "Spikes": "SpikeTrap", "SpikesHidden": "SpikeTrap", "MovingSpikes": "MoveableSpikeTrap",
    "KnifeTrap": "Knife", "CrossBowTrap": "CrossBow", "RocketTrap": "Rocket", "Bomb": "Bom",
    "DroneTrap": "Drone", "Warning": "WarningSign", "WreckingBall": "Wrecking",
    "KnockbackFan": "KnockbackZone", "FloorSwitch": "Switch", "TrapPlate": "TrapSwitch",
    "DrawBridge": "Bridge", "CollapseBridge": "Bridge", "BallSwitch": "BridgeSwitch",
    "Lift": "Elevetor", "Shuttle": "ElevetorFixed", "PulleyLift": "Pulley", "SeeSawBoard": "SeeSaw",
    "Gate": "LockK", "RopeBridge": "JoinLine", "SwingPanel": "Edge", "SpringPad": "Spring",
    "TimerSpring": "SpringFixed", "DropCrate": "DropObject", "FallingCar": "CarDrop",
    "CrumblePlank": "DisappearOnTrigger", "Kicker": "Kick", "TimedBarrier": "Barrier",
    "Pipe": "Pipeline", "WindTunnel": "tunelControl", "MovingPlatform": "Shifting",
    "Beacon": "T", "FryingPan": "Pan", "LooseCrate": "Physics",
}
# Parts of a challenge, or scenery, that are not a challenge by themselves.
PARTS = {"Switch", "TrapSwitch", "BridgeSwitch", "WarningSign", "T", "Pan", "Physics"}


def level_list():
    flow = json.loads((ROOT / "assets/templates/LevelFlow.json").read_text())
    fields = next(c["fields"] for c in flow["components"] if c["type"] == "MapController")
    return fields["maps"], fields["mapBouns"]


def load(rel):
    data = json.loads((ROOT / "assets" / rel).read_text())
    props = {p["name"]: p["value"] for p in data.get("properties", [])}
    ppu = props.get("pixelsPerUnit", data["tilewidth"])
    height = data["height"] * data["tileheight"]
    objects = [o for l in data["layers"] for o in l.get("objects", [])]
    return props, ppu, height, objects


def cls(obj):
    return obj.get("type") or obj.get("class") or ""


def road_pieces(objects, ppu, height):
    """The flat tops of the ground polygons as (x0, x1, y) in world units."""
    pieces = []
    for o in objects:
        if cls(o) != "Ground" or "polygon" not in o:
            continue
        pts = [((o["x"] + p["x"]) / ppu, (height - o["y"] - p["y"]) / ppu) for p in o["polygon"]]
        bottom = min(y for _, y in pts)
        for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
            if abs(y0 - y1) < 1e-6 and y0 > bottom + 1e-6 and x1 > x0:
                pieces.append((x0, x1, y0))
    return pieces


def longest_empty(objects, ppu, height):
    marks = [o["x"] / ppu for o in objects if cls(o) and cls(o) != "Ground"]
    longest = 0.0
    for x0, x1, _ in road_pieces(objects, ppu, height):
        covered = sorted((m - REACH, m + REACH) for m in marks if m + REACH > x0 and m - REACH < x1)
        at = x0
        for a, b in covered:
            longest = max(longest, a - at)
            at = max(at, b)
        longest = max(longest, x1 - at)
    return longest


def naming_problems(rel, props, position):
    """The set piece, the chapter of a normal map at `position` (a bonus map
    has none) and the tools' word on a map they wrote."""
    problems = []
    if not props.get("setPiece"):
        problems.append("%s: no setPiece named" % rel)
    chapter = 0 if position is None else position // CHAPTER_SIZE + 1
    if props.get("chapter", 0) != chapter:
        problems.append("%s: chapter %s, expected %d" % (rel, props.get("chapter"), chapter))
    if props.get("generated") and not props.get("madeWith"):
        problems.append("%s: made by the level tools but its madeWith does not say so" % rel)
    return problems


def main():
    problems = []
    seen = {}
    maps, bonus = level_list()
    for listed, field in ((maps, "maps"), (bonus, "mapBouns")):
        for position, rel in enumerate(listed):
            props, ppu, height, objects = load(rel)
            if props.get("Index") != position - 1:
                problems.append("%s: Index %s, expected %d" % (rel, props.get("Index"), position - 1))
            kinds = {KINDS[cls(o)] for o in objects if cls(o) in KINDS}
            for k in kinds:
                seen.setdefault(k, []).append(rel)
            challenges = kinds - PARTS
            if not (field == "maps" and position == 0) and len(challenges) < 3:
                problems.append("%s: %d distinct challenges (%s), expected 3 or more"
                                % (rel, len(challenges), ", ".join(sorted(challenges))))
            problems += naming_problems(rel, props, position if field == "maps" else None)
            empty = longest_empty(objects, ppu, height)
            if empty > SCREEN:
                problems.append("%s: %.0f units of flat, empty road, more than a screen (%d)"
                                % (rel, empty, SCREEN))
    for kind in sorted(set(KINDS.values())):
        if len(seen.get(kind, [])) < 2:
            problems.append("%s appears in %d maps, expected 2 or more" % (kind, len(seen.get(kind, []))))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
