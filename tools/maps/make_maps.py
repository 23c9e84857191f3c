#!/usr/bin/env python3
"""Writes the rider levels as Tiled maps (assets/maps/*.tmj) from a profile of
ground heights per map, so slopes, steps and gaps are easy to read and tune
here; the files open and edit in Tiled like any other map."""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "maps")
PPU = 10          # Tiled pixels per world unit
HEIGHT = 240.0    # map height in world units (y up from the bottom edge)
BOTTOM = -40.0    # ground pieces reach down to this height (below any view)

# Ground is a list of pieces, each a run of surface points (x, y); a gap lies
# between pieces. `finish` marks the last stretch of the level.


def slope(x0, y0, length, degrees):
    return (x0 + length, y0 + length * math.tan(math.radians(degrees)))


def profile(*segments):
    """Surface points from a start point and (length, climb in degrees) steps."""
    x, y = segments[0]
    pts = [(x, y)]
    for length, deg in segments[1:]:
        x, y = slope(x, y, length, deg)
        pts.append((round(x, 2), round(y, 2)))
    return pts


MAPS = {
    # The tutorial: flat, a slope, a gap to jump, down to the finish area.
    "level_0": dict(index=0, spawn=(12, 40), pieces=[
        profile((-60, 40), (170, 0), (60, 10), (50, 0)),
        profile((232, 50.6), (80, 0), (50, -14), (90, 0)),
    ], finish=(400, 440)),
    # Slopes both ways, bumps, a gap, then a step to jump up onto.
    "level_1": dict(index=1, spawn=(12, 40), pieces=[
        profile((-60, 40), (150, 0), (40, 20), (30, 0), (40, -20), (30, 0), (6, 12), (12, 0),
                (6, -12), (50, 0)),
        profile((316, 40), (154, 0)),
        profile((470, 44), (150, 0), (40, 10), (120, 0)),
    ], finish=(700, 780)),
    # Rolling hills, a ledge to drop from and a long climb.
    "level_2": dict(index=2, spawn=(12, 60), pieces=[
        profile((-60, 60), (140, 0), (40, 12), (40, -12), (40, 12), (40, -12), (60, 0)),
        profile((300, 60), (60, 0)),
        profile((360, 40), (120, 0), (80, 20), (60, 0), (50, -15), (120, 0)),
    ], finish=(700, 780)),
}
BONUS = {
    # A downhill run with a launch ramp.
    "bonus_0": dict(index=0, spawn=(12, 120), pieces=[
        profile((-60, 120), (120, 0), (120, -15), (30, 10), (10, 0)),
        profile((250, 70), (60, 0), (100, -12), (200, 0)),
    ], finish=(520, 610)),
}


def px(p):
    return {"x": round(p[0] * PPU, 1), "y": round((HEIGHT - p[1]) * PPU, 1)}


class Writer:
    def __init__(self):
        self.objects = []
        self.next_id = 1

    def add(self, **obj):
        obj["id"] = self.next_id
        self.next_id += 1
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        obj.setdefault("width", 0)
        obj.setdefault("height", 0)
        self.objects.append(obj)
        return obj["id"]

    def ground(self, name, surface, props=()):
        """A closed polygon: the surface on top, straight down to the bottom."""
        outline = list(surface) + [(surface[-1][0], BOTTOM), (surface[0][0], BOTTOM)]
        origin = outline[0]
        pts = [{"x": round((p[0] - origin[0]) * PPU, 1), "y": round(-(p[1] - origin[1]) * PPU, 1)}
               for p in outline]
        o = px(origin)
        properties = [{"name": "components", "type": "string", "value": "GroundView"}]
        properties += list(props)
        return self.add(name=name, type="Ground", x=o["x"], y=o["y"], polygon=pts,
                        properties=properties)


def height_at(pieces, x):
    for piece in pieces:
        for (x0, y0), (x1, y1) in zip(piece, piece[1:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / max(x1 - x0, 1e-6)
    raise ValueError("no ground at x=%s" % x)


def build(name, m):
    w = Writer()
    for i, piece in enumerate(m["pieces"]):
        w.ground("Ground_%d" % i, piece)
    x0, x1 = m["finish"]
    y = height_at(m["pieces"], x0)
    w.ground("FinishArea", [(x0, y + 0.01), (x1, y + 0.01)], props=[
        {"name": "GroundView.fill", "type": "string", "value": "#e8e8e8"},
        {"name": "GroundView.top", "type": "string", "value": "#202020"}])
    spawn = w.add(name="SpawnPos", type="", point=True, **px(m["spawn"]))
    width = max(p[0] for piece in m["pieces"] for p in piece) + 20
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": int(math.ceil(width * PPU / 32)), "height": int(math.ceil(HEIGHT * PPU / 32)),
        "tilewidth": 32, "tileheight": 32, "nextlayerid": 2, "nextobjectid": w.next_id,
        "class": "MapBase",
        "properties": [{"name": "pixelsPerUnit", "type": "float", "value": PPU},
                       {"name": "SpawnPos", "type": "object", "value": spawn},
                       {"name": "Index", "type": "int", "value": m["index"]}],
        "layers": [{"id": 1, "name": "Level", "type": "objectgroup", "visible": True,
                    "opacity": 1, "x": 0, "y": 0, "draworder": "topdown",
                    "objects": w.objects}],
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, m in list(MAPS.items()) + list(BONUS.items()):
        with open(os.path.join(OUT, name + ".tmj"), "w") as f:
            json.dump(build(name, m), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
