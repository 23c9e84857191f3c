#!/usr/bin/env python3
"""Writes the level maps to assets/maps from the descriptions below.

Each map is laid out in world units (y up): `ground` lays an earth polygon
under a surface line, `pit` leaves a gap down to a floor (spiked or not), and
templates are placed by their class name (the mechanisms of
tools/levels/templates.py, the hazards of tools/hazards/make_hazards.py). The
results are ordinary Tiled maps; this script is how the set was laid out and
how it is rebuilt after a change of plan. Maps 0 to 2 and bonus 0 were drawn
by hand: `finish_hand_maps` only adds their finish lines and extras.

The rider is about 10 units tall on a wheel of radius 2.7 and rolls at 40
units per second; a jump at that speed clears a gap of about 40.

  tools/levels/maps.py            # rewrites every map made here
  tools/levels/maps.py level_5    # only that one
  tools/levels/maps.py hand       # only the additions to the hand-drawn maps
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from tmj import TiledMap, Ref, _prop  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "assets" / "maps"
BASE = 40  # height of the plain road
DEPTH = 0  # bottom of the earth


class Level:
    """A map under construction."""

    def __init__(self, name, index, width, height=120):
        self.map = TiledMap(name, width, height)
        self.index = index
        self.spawn = None
        self.grounds = 0

    def ground(self, surface, fill=None, top=None):
        """An earth polygon below `surface` (points left to right)."""
        self.grounds += 1
        pts = list(surface) + [(surface[-1][0], DEPTH), (surface[0][0], DEPTH)]
        props = {"components": "GroundView"}
        if fill:
            props["GroundView.fill"] = fill
        if top:
            props["GroundView.top"] = top
        return self.map.polygon("Ground_%d" % self.grounds, pts, cls="Ground", **props)

    def road(self, x0, x1, y=BASE):
        return self.ground([(x0, y), (x1, y)])

    def pit(self, x0, x1, floor, spikes=True):
        """A pit from x0 to x1 down to `floor`, lined with spikes."""
        self.ground([(x0, floor), (x1, floor)], fill="#5a3d24")
        if spikes:
            n = int((x1 - x0) // 8)
            for i in range(n):
                self.put("Spikes", x0 + (x1 - x0) / n * (i + 0.5), floor)

    def block(self, name, x, y, w, h, fill=None):
        """A solid block of ground from (x, y) up and right."""
        self.grounds += 1
        props = {"components": "GroundView"}
        if fill:
            props["GroundView.fill"] = fill
        return self.map.polygon(name, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)],
                                cls="Ground", **props)

    def start(self, x, y=BASE):
        self.spawn = self.map.point("SpawnPos", x, y)

    def finish(self, x, y=BASE, length=50):
        """The finish line on a white finish area, with a wall at its end."""
        self.ground([(x - 10, y), (x + length, y)], fill="#e8e8e8", top="#202020")
        self.block("EndWall", x + length, y, 4, 30, fill="#555555")
        return self.map.template("FinishLine", x, y)

    def put(self, cls, x, y, name=None, **props):
        return self.map.template(cls, x, y, name=name, **props)

    def point(self, name, x, y):
        return self.map.point(name, x, y)

    def write(self):
        self.map.properties["SpawnPos"] = self.spawn
        self.map.properties["Index"] = self.index
        self.map.write(OUT / (self.map.name + ".tmj"))


def ride(path, keys, loop=False):
    """An animator clip as map text, for `Animator.clips`."""
    return json.dumps([{"name": path, "loop": loop,
                        "curves": [{"path": p, "property": prop, "interpolation": "smooth",
                                    "keys": k} for p, prop, k in keys]}])


# --- the levels ------------------------------------------------------------

def level_3():
    """Switches: a floor switch lowers a drawbridge over a spiked pit; a
    swinging ball collapses the next bridge under the rider (cross it at full
    speed); a loose panel hangs before the finish."""
    lv = Level("level_3", 3, 640)
    lv.start(12)
    lv.road(-60, 180)
    sw = lv.put("FloorSwitch", 166, BASE)
    lv.pit(180, 201, 14)
    bridge = lv.put("DrawBridge", 180, BASE)
    lv.map.set(sw, "Switch.actionSwitch", bridge.call("Bridge.Collapse"))
    lv.road(201, 330)
    lv.pit(330, 354, 14)
    collapse = lv.put("CollapseBridge", 342, BASE)
    lv.put("BallSwitch", 342, BASE + 23, **{"BridgeSwitch.bridge": collapse})
    lv.road(354, 520)
    lv.put("SwingPanel", 470, BASE + 11)
    lv.finish(560)
    lv.road(520, 560)
    return lv


def level_4():
    """Lifts: stop on the lift at the foot of the cliff and ride it up (driving
    on into the rock breaks the rider); wait for the shuttle over the spike
    pit; a hidden plate springs spikes behind a slow rider."""
    lv = Level("level_4", 4, 720)
    lv.start(12)
    lv.road(-60, 150)
    lv.put("Lift", 157, BASE)
    lv.block("Cliff", 163, DEPTH, 60, BASE + 20)
    lv.road(150, 163, BASE - 6)  # the lift's pit floor
    lv.road(223, 300, BASE + 20)
    top = BASE + 20
    lv.put("Shuttle", 306, top, **{"ElevetorFixed.endPos": lv.point("ShuttleEnd", 354, top)})
    lv.pit(300, 360, 10)
    lv.road(360, 560, top)
    lv.put("TrapPlate", 420, top, **{"TrapSwitch.animator": lv.put("SpikesHidden", 470, top)})
    lv.road(560, 600, top)
    lv.finish(600, top)
    return lv


def level_5():
    """Pulley and see-saw: the pulley lowers the rider into the valley (no
    road leads down); the see-saw tips across a spiked ditch."""
    lv = Level("level_5", 5, 720, height=140)
    high, low = BASE + 30, BASE
    lv.start(12, high)
    lv.road(-60, 200, high)
    lv.put("PulleyLift", 207, high, **{"Animator.clips": ride("Down", [("Platform", "y", [[0, 0], [3, -30]])])})
    lv.block("Drop", 213, DEPTH, 2, low - 8)
    lv.road(200, 213, low - 2)
    lv.pit(215, 250, 16)
    lv.road(250, 360, low)
    lv.pit(360, 390, 20)
    lv.put("SeeSawBoard", 375, low)
    lv.road(390, 520, low)
    lv.put("Spikes", 470, low)
    lv.road(520, 600, low)
    lv.finish(600, low)
    return lv


def level_6():
    """Gate and rope bridge: a gate shuts behind the rider; the rope bridge
    over the spikes gives way after three seconds on it, and a knife chops
    over its middle, so wait for the blade but not too long."""
    lv = Level("level_6", 6, 760)
    lv.start(12)
    lv.road(-60, 200)
    lv.put("Gate", 120, BASE)
    lv.put("SwingPanel", 170, BASE + 11)
    lv.road(200, 260)
    lv.pit(260, 284, 12)
    lv.put("RopeBridge", 260, BASE)
    lv.put("KnifeTrap", 272, BASE)
    lv.road(284, 420)
    lv.put("KnifeTrap", 360, BASE)
    lv.pit(420, 452, 12)
    lv.road(452, 560)
    lv.finish(600)
    lv.road(560, 600)
    return lv


def level_7():
    """Spike traps: spike strips to hop, a crusher, a hidden plate that
    springs spikes two seconds later, and a long spike bed that a floor
    switch disarms."""
    lv = Level("level_7", 7, 860)
    lv.start(12)
    lv.road(-60, 860)
    lv.put("Spikes", 120, BASE)
    lv.put("MovingSpikes", 230, BASE)
    lv.put("TrapPlate", 300, BASE, **{"TrapSwitch.animator": lv.put("SpikesHidden", 372, BASE)})
    sw = lv.put("FloorSwitch", 450, BASE)
    bed = [lv.put("Spikes", 520 + 7.6 * i, BASE) for i in range(7)]
    lv.map.set(sw, "Switch.actionSwitch", ", ".join(b.call("SpikeTrap.DeActivetrap") for b in bed))
    lv.put("Spikes", 640, BASE)
    lv.finish(700)
    return lv


def level_8():
    """Crossbow alley: crossbows shoot down at whoever lingers below them;
    the pits hide air cannons that blow a faller to pieces; a shuttle
    carries the rider over the widest one."""
    lv = Level("level_8", 8, 900)
    lv.start(12)
    lv.road(-60, 240)
    lv.put("CrossBowTrap", 190, BASE + 22)
    lv.put("SwingPanel", 225, BASE + 11)
    lv.ground([(240, 14), (272, 14)], fill="#5a3d24")
    lv.put("KnockbackFan", 250, 14)
    lv.road(272, 480)
    lv.put("CrossBowTrap", 420, BASE + 22)
    lv.put("Shuttle", 486, BASE, **{"ElevetorFixed.endPos": lv.point("ShuttleEnd", 534, BASE)})
    lv.ground([(480, 10), (540, 10)], fill="#5a3d24")
    lv.put("KnockbackFan", 500, 10)
    lv.put("KnockbackFan", 520, 10)
    lv.road(540, 700)
    lv.put("CrossBowTrap", 640, BASE + 22)
    lv.finish(720)
    lv.road(700, 720)
    return lv


def level_9():
    """Explosives: bombs on the road to hop, rockets over them that fire at
    a rider who jumps too high or too soon; a lift and a gate."""
    lv = Level("level_9", 9, 900)
    lv.start(12)
    lv.road(-60, 300)
    lv.put("Warning", 90, BASE)
    lv.put("Bomb", 160, BASE)
    lv.put("RocketTrap", 215, BASE + 16)
    lv.put("Bomb", 260, BASE)
    lv.put("Lift", 307, BASE)
    lv.road(300, 313, BASE - 6)
    lv.block("Cliff", 313, DEPTH, 60, BASE + 20)
    top = BASE + 20
    lv.road(373, 700, top)
    lv.put("Gate", 400, top)
    lv.put("Bomb", 470, top)
    lv.put("RocketTrap", 530, top + 16)
    lv.put("Bomb", 590, top)
    lv.finish(700, top)
    return lv


def level_10():
    """Air raid: a drone patrols over the road (touch it and it homes in); a
    wrecking ball drops on whoever waits under it for the rope bridge's
    knife; the pulley lowers the rider past a second drone."""
    lv = Level("level_10", 10, 900, height=140)
    high, low = BASE + 30, BASE
    lv.start(12, high)
    lv.road(-60, 300, high)
    lv.put("DroneTrap", 150, high + 12, **{"Drone.IsStaticBomb": False,
                                          "Drone.StartPost": "[150, %d]" % (high + 12),
                                          "Drone.EndPost": "[150, %d]" % (high + 26),
                                          "Drone.SpeedLerp": 0.5})
    lv.put("WreckingBall", 250, high + 36)
    lv.put("KnifeTrap", 272, high)
    lv.pit(300, 324, 40)
    lv.put("RopeBridge", 300, high)
    lv.road(324, 420, high)
    lv.put("PulleyLift", 427, high, **{"Animator.clips": ride("Down", [("Platform", "y", [[0, 0], [3, -30]])])})
    lv.road(420, 433, low - 2)
    lv.block("Drop", 433, DEPTH, 2, low - 8)
    lv.pit(435, 470, 16)
    lv.road(470, 700, low)
    lv.put("DroneTrap", 560, low + 14)
    lv.put("WreckingBall", 640, low + 36)
    lv.finish(720, low)
    lv.road(700, 720, low)
    return lv


def level_11():
    """The finale: a switch fires the crossbow at an empty road and lowers a
    drawbridge; a see-saw over spikes; moving spikes; a ball-switch bridge; a
    drone, a rocket, a bomb and a wrecking ball on the run-in."""
    lv = Level("level_11", 11, 1200)
    lv.start(12)
    lv.road(-60, 200)
    bow = lv.put("CrossBowTrap", 240, BASE + 22)
    sw = lv.put("FloorSwitch", 186, BASE)
    lv.pit(200, 221, 14)
    bridge = lv.put("DrawBridge", 200, BASE)
    lv.map.set(sw, "Switch.actionSwitch",
               bridge.call("Bridge.Collapse") + ", " + bow.call("CrossBow.Shoot"))
    lv.road(221, 280)
    lv.ground([(280, 14), (312, 14)], fill="#5a3d24")
    lv.put("KnockbackFan", 290, 14)
    lv.road(312, 360)
    lv.pit(360, 390, 20)
    lv.put("SeeSawBoard", 375, BASE)
    lv.road(390, 560)
    lv.put("MovingSpikes", 480, BASE)
    lv.pit(560, 584, 14)
    collapse = lv.put("CollapseBridge", 572, BASE)
    lv.put("BallSwitch", 572, BASE + 23, **{"BridgeSwitch.bridge": collapse})
    lv.road(584, 1000)
    lv.put("DroneTrap", 680, BASE + 16)
    lv.put("Bomb", 760, BASE)
    lv.put("RocketTrap", 820, BASE + 16)
    lv.put("WreckingBall", 900, BASE + 36)
    lv.put("Spikes", 950, BASE)
    lv.finish(1000)
    return lv


def bonus_1():
    """Bonus: coins over hops and on a lift and a shuttle."""
    lv = Level("bonus_1", 1, 760)
    lv.start(12)
    lv.road(-60, 200)
    for i in range(5):
        lv.put("BonusCoin", 80 + 12 * i, BASE + 4)
    lv.pit(200, 230, 20, spikes=False)
    for i in range(3):
        lv.put("BonusCoin", 205 + 10 * i, BASE + 10)
    lv.road(230, 350)
    lv.put("Lift", 357, BASE)
    lv.road(350, 363, BASE - 6)
    lv.block("Cliff", 363, DEPTH, 40, BASE + 20)
    top = BASE + 20
    for i in range(3):
        lv.put("BonusCoin", 357, BASE + 8 + 6 * i)
    lv.road(403, 450, top)
    lv.put("Shuttle", 456, top, **{"ElevetorFixed.endPos": lv.point("ShuttleEnd", 504, top)})
    lv.pit(450, 510, 10, spikes=False)
    for i in range(4):
        lv.put("BigBonusCoin", 462 + 12 * i, top + 6)
    lv.road(510, 620, top)
    lv.finish(620, top)
    return lv


class HandMap:
    """A map drawn by hand, opened to add objects to it (world units)."""

    def __init__(self, name):
        self.path = OUT / (name + ".tmj")
        self.data = json.loads(self.path.read_text())
        self.height = self.data["height"] * self.data["tileheight"]
        self.ppu = next(p["value"] for p in self.data["properties"] if p["name"] == "pixelsPerUnit")
        # Drop what an earlier run added, so running again gives the same file.
        for layer in self.data["layers"]:
            layer["objects"] = [o for o in layer.get("objects", []) if not self._added(o)]
        self.layer = next(l for l in self.data["layers"] if l["type"] == "objectgroup")

    ADDED = {"FinishLine", "EndWall", "BonusCoin", "BigBonusCoin", "Spikes"}

    @classmethod
    def _added(cls, obj):
        return obj.get("name") in cls.ADDED

    def _next_id(self):
        ids = [o["id"] for l in self.data["layers"] for o in l.get("objects", [])]
        return max(ids) + 1

    def put(self, cls, x, y, **props):
        oid = self._next_id()
        self.layer["objects"].append({
            "id": oid, "name": cls, "class": cls, "x": round(x * self.ppu, 2),
            "y": round(self.height - y * self.ppu, 2), "width": 0, "height": 0, "rotation": 0,
            "visible": True, "point": True})
        if props:
            self.layer["objects"][-1]["properties"] = [_prop(k, v) for k, v in props.items()]
        self.data["nextobjectid"] = oid + 1
        return Ref(oid, cls)

    def wall(self, x, y):
        oid = self._next_id()
        pts = [(0, -30), (4, -30), (4, 0), (0, 0)]
        self.layer["objects"].append({
            "id": oid, "name": "EndWall", "class": "Ground", "x": round(x * self.ppu, 2),
            "y": round(self.height - y * self.ppu, 2), "width": 0, "height": 0, "rotation": 0,
            "visible": True, "polygon": [{"x": px * self.ppu, "y": py * self.ppu} for px, py in pts],
            "properties": [_prop("components", "GroundView"), _prop("GroundView.fill", "#555555")]})
        self.data["nextobjectid"] = oid + 1

    def write(self):
        self.path.write_text(json.dumps(self.data, indent=1) + "\n")


def finish_hand_maps():
    """Finish lines, end walls, a spike strip and bonus coins on the maps drawn
    by hand."""
    for name, x0, x1, y in (("level_0", 400, 440, 38.1), ("level_1", 700, 780, 51.1),
                            ("level_2", 700, 780, 55.7), ("bonus_0", 520, 610, 48.8)):
        m = HandMap(name)
        m.put("FinishLine", x0 + 8, y)
        m.wall(x1, y)
        # A spike strip to hop on the flat stretches: the tutorial teaches the jump.
        if name == "level_0":
            m.put("Spikes", 280, 50.6)
        if name == "level_2":
            m.put("Spikes", 462, 40)
        if name == "bonus_0":
            for i in range(4):
                m.put("BonusCoin", 20 + 10 * i, 124)
            for i in range(5):
                x = 80 + 20 * i
                m.put("BonusCoin", x, 124 - (x - 60) * 0.268)
            for i in range(3):
                m.put("BigBonusCoin", 218 + 10 * i, 92 - 4 * i)
            for i in range(4):
                m.put("BonusCoin", 265 + 12 * i, 74)
        m.write()


LEVELS = {"level_3": level_3, "level_4": level_4, "level_5": level_5, "level_6": level_6,
          "level_7": level_7, "level_8": level_8, "level_9": level_9, "level_10": level_10,
          "level_11": level_11, "bonus_1": bonus_1}
HAND_MAPS = {"hand": finish_hand_maps}


def main(names):
    for name in names or list(LEVELS) + list(HAND_MAPS):
        if name in HAND_MAPS:
            HAND_MAPS[name]()
        else:
            LEVELS[name]().write()


if __name__ == "__main__":
    main(sys.argv[1:])
