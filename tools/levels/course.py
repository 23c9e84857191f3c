"""Builds a level map from left to right out of challenges.

A `Course` keeps a cursor `x` on the road (world units, y up). Each method
lays one challenge (its ground and its objects) from the cursor, moves the
cursor past it and records its name; `run(n)` lays n units of road between
challenges, broken up by a bump or a dip so no stretch of flat, empty road is
longer than a screen. The rider is about 10 units tall on a wheel of radius
2.7, rolls at 40 units per second and clears a gap of about 40 with a jump.

The map is written through `keep.merge`, so a designer's own objects survive
a rebuild (see keep.py).
"""
import json
from pathlib import Path

import keep
from tmj import TiledMap

OUT = Path(__file__).resolve().parents[2] / "assets" / "maps"
DEPTH = 0  # the bottom of the earth
# Earth kept under the lowest road or pit floor of a level.
FOOTING = 6
DIRT = "#5a3d24"
# Flat, empty road may run at most this long: a screen of the portrait view.
SCREEN = 60


def ride(path, keys, loop=False):
    """An animator clip as map text, for `Animator.clips`."""
    return json.dumps([{"name": path, "loop": loop,
                        "curves": [{"path": p, "property": prop, "interpolation": "smooth",
                                    "keys": k} for p, prop, k in keys]}])


class Course:
    def __init__(self, name, index, y=40, height=140, theme=None):
        self.name = name
        self.index = index
        self.y = y
        self.x = 0.0
        self.height = height
        self.path = OUT / (name + ".tmj")
        self.existing = json.loads(self.path.read_text()) if self.path.exists() else None
        self.map = TiledMap(name, 100, height)
        self.map.reserved = keep.reserved_ids(self.existing)
        self.grounds = 0
        self.lowest = y
        self.challenges = []
        self.theme = theme
        self.spawn = self.map.point("SpawnPos", 12, y)
        self.road_to(-60, start=True)
        self.bumps = 0

    # --- ground ----------------------------------------------------------
    def ground(self, surface, fill=None, top=None, name=None):
        """An earth polygon below `surface` (points left to right)."""
        self.grounds += 1
        self.lowest = min([self.lowest] + [py for _, py in surface])
        pts = list(surface) + [(surface[-1][0], DEPTH), (surface[0][0], DEPTH)]
        props = {"components": "GroundView"}
        if fill:
            props["GroundView.fill"] = fill
        if top:
            props["GroundView.top"] = top
        return self.map.polygon(name or "Ground_%d" % self.grounds, pts, cls="Ground", **props)

    def road_to(self, x0, start=False):
        """Road from `x0` (or the cursor) to the cursor... used once at the start."""
        self.ground([(x0, self.y), (0, self.y)])

    def flat(self, length):
        self.ground([(self.x, self.y), (self.x + length, self.y)])
        self.x += length

    def block(self, name, x, y, w, h, fill=None):
        self.grounds += 1
        props = {"components": "GroundView"}
        if fill:
            props["GroundView.fill"] = fill
        return self.map.polygon(name, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)],
                                cls="Ground", **props)

    def put(self, cls, x, y, name=None, **props):
        return self.map.template(cls, x, y, name=name, **props)

    def point(self, name, x, y):
        return self.map.point(name, x, y)

    def note(self, challenge):
        self.challenges.append(challenge)

    # --- filler: road that is never flat and empty for long ---------------
    def run(self, length):
        """`length` units of road with a bump or a dip every screen."""
        while length > 0:
            piece = min(length, 44)
            if piece < 20:
                self.flat(piece)
                return
            self.bumps += 1
            x, y = self.x, self.y
            rise = 2.5 if self.bumps % 2 else -2.0
            # A 6-wide top 12 in from the ends; a piece too short for that
            # gets ramps of up to 7 instead, so its outline never folds back.
            mid = piece / 2
            a = 12 if piece >= 30 else mid - 3 - min(7, mid - 4)
            b = piece - a
            self.ground([(x, y), (x + a, y), (x + mid - 3, y + rise), (x + mid + 3, y + rise),
                         (x + b, y), (x + piece, y)])
            self.x += piece
            length -= piece

    def step(self, dy, length=30):
        """A ramp to a new road height."""
        x, y = self.x, self.y
        self.ground([(x, y), (x + 10, y), (x + length - 10, y + dy), (x + length, y + dy)])
        self.x += length
        self.y += dy

    # --- hazards -------------------------------------------------------------
    def spikes(self, count=1):
        """A strip of spikes to jump."""
        start = self.x
        self.flat(12 + 8 * count)
        for i in range(count):
            self.put("Spikes", start + 8 + 8 * i, self.y)
        self.note("spikes" if count == 1 else "spike bed")

    def spike_pit(self, width=24, floor=None):
        """A gap lined with spikes, to jump."""
        floor = self.y - 26 if floor is None else floor
        self.pit(width, floor)
        self.note("spike pit")

    def pit(self, width, floor, spikes=True):
        x = self.x
        self.ground([(x, floor), (x + width, floor)], fill=DIRT)
        if spikes:
            n = max(1, int(width // 8))
            for i in range(n):
                self.put("Spikes", x + width / n * (i + 0.5), floor)
        self.x += width

    def moving_spikes(self):
        self.flat(20)
        self.put("MovingSpikes", self.x + 14, self.y)
        self.flat(30)
        self.note("crusher")

    def hidden_spikes(self):
        self.flat(16)
        plate_x = self.x
        self.flat(70)
        spikes = self.put("SpikesHidden", plate_x + 64, self.y)
        self.put("TrapPlate", plate_x, self.y, **{"TrapSwitch.animator": spikes})
        self.note("hidden spikes")

    def knife(self):
        self.flat(14)
        self.put("KnifeTrap", self.x, self.y)
        self.flat(24)
        self.note("cleaver")

    def crossbow(self):
        self.flat(20)
        self.put("CrossBowTrap", self.x, self.y + 22)
        self.flat(30)
        self.note("crossbow")

    def rocket(self):
        self.flat(14)
        self.put("Warning", self.x - 8, self.y)
        self.put("RocketTrap", self.x + 10, self.y + 16)
        self.flat(30)
        self.note("rocket")

    def bomb(self, count=1):
        self.flat(12)
        for i in range(count):
            self.put("Bomb", self.x + 10 + 26 * i, self.y)
        self.flat(24 + 26 * (count - 1))
        self.note("bombs" if count > 1 else "bomb")

    def drone(self, patrol=True):
        self.flat(20)
        y = self.y + 12
        props = {}
        if patrol:
            props = {"Drone.IsStaticBomb": False, "Drone.StartPost": "[%g, %g]" % (self.x, y),
                     "Drone.EndPost": "[%g, %g]" % (self.x, y + 14), "Drone.SpeedLerp": 0.5}
        self.put("DroneTrap", self.x, y, **props)
        self.flat(24)
        self.note("drone")

    def wrecking_ball(self):
        self.flat(30)
        self.put("WreckingBall", self.x, self.y + 36)
        self.flat(24)
        self.note("wrecking ball")

    def fan_pit(self, width=32):
        x = self.x
        self.ground([(x, self.y - 26), (x + width, self.y - 26)], fill=DIRT)
        self.put("KnockbackFan", x + width / 3, self.y - 26)
        self.x += width
        self.note("air-cannon pit")

    def swing_panel(self):
        self.flat(16)
        self.put("SwingPanel", self.x, self.y + 11)
        self.flat(20)
        self.note("swinging sign")

    # --- mechanisms ----------------------------------------------------------
    def drawbridge(self):
        self.flat(20)
        sw = self.put("FloorSwitch", self.x - 14, self.y)
        bridge = self.put("DrawBridge", self.x, self.y)
        self.map.set(sw, "Switch.actionSwitch", bridge.call("Bridge.Collapse"))
        self.pit(21, self.y - 26)
        self.flat(10)
        self.note("drawbridge")

    def collapse_bridge(self):
        self.flat(10)
        collapse = self.put("CollapseBridge", self.x + 12, self.y)
        self.put("BallSwitch", self.x + 12, self.y + 23, **{"BridgeSwitch.bridge": collapse})
        self.pit(24, self.y - 26)
        self.flat(10)
        self.note("collapsing bridge")

    def lift(self, up=20):
        self.flat(10)
        x = self.x
        self.put("Lift", x + 7, self.y, **({} if up == 20 else {
            "Animator.clips": ride("Ride", [("Platform", "y", [[0, 0], [3, up]])])}))
        self.ground([(x, self.y - 6), (x + 13, self.y - 6)], fill=DIRT)
        self.block("Cliff", x + 13, DEPTH, 40, self.y + up)
        self.x = x + 53
        self.y += up
        self.note("lift")

    def shuttle(self, width=60):
        self.flat(6)
        x = self.x
        self.put("Shuttle", x + 6, self.y,
                 **{"ElevetorFixed.endPos": self.point("ShuttleEnd", x + width - 6, self.y)})
        # As deep as a spike pit: the spikes stay in view from the platform.
        self.pit(width, self.y - 26)
        self.note("shuttle")

    def pulley(self, down=20):
        """Down a shaft on the pulley's platform, then a jump over a spiked
        trench; shallow enough that a rider at the top sees the ground below."""
        self.flat(10)
        x = self.x
        self.put("PulleyLift", x + 7, self.y, **{"Animator.clips": ride(
            "Down", [("Platform", "y", [[0, 0], [3, -down]])])})
        low = self.y - down
        self.ground([(x, low - 2), (x + 13, low - 2)])
        self.block("Drop", x + 13, DEPTH, 2, low - 6)
        self.x = x + 15
        self.y = low
        # Road out of the shaft first: a rider who flies off the top before
        # the platform sinks comes down in the trench, not past it.
        self.flat(18)
        self.pit(36, low - 6)
        self.note("pulley")

    def seesaw(self):
        self.flat(10)
        x = self.x
        self.ground([(x, self.y - 20), (x + 30, self.y - 20)], fill=DIRT)
        for i in range(3):
            self.put("Spikes", x + 5 + 10 * i, self.y - 20)
        self.put("SeeSawBoard", x + 15, self.y)
        self.x += 30
        self.note("see-saw")

    def gate(self):
        self.flat(20)
        self.put("Gate", self.x - 10, self.y)
        self.note("gate")

    def rope_bridge(self, knife=True):
        self.flat(6)
        x = self.x
        self.put("RopeBridge", x, self.y)
        if knife:
            self.put("KnifeTrap", x + 12, self.y)
        self.pit(24, self.y - 28)
        self.note("rope bridge" + (" and cleaver" if knife else ""))

    # --- springs, drops and movers -------------------------------------------
    def spring_ledge(self, timer=False, rise=10):
        """A spring in a dip at the foot of a wall: stop on it and wait to be
        thrown onto the ledge above."""
        self.flat(10)
        x, y = self.x, self.y
        self.ground([(x, y), (x + 5, y - 1.5), (x + 12, y - 1.5)])
        # Against the wall, where a rider that has stopped there stands.
        self.put("TimerSpring" if timer else "SpringPad", x + 9.3, y - 1.5)
        self.block("Wall", x + 12, DEPTH, 30, y + rise)
        self.x = x + 42
        self.y += rise
        self.note("timer spring" if timer else "spring")

    def drop_crate(self):
        self.flat(40)
        self.put("Warning", self.x, self.y)
        self.flat(70)
        self.put("DropCrate", self.x - 6, self.y)
        self.flat(20)
        self.note("falling crate")

    def falling_car(self):
        self.flat(40)
        self.put("Warning", self.x, self.y)
        self.flat(70)
        self.put("FallingCar", self.x - 6, self.y)
        self.flat(24)
        self.note("falling car")

    def crumble(self, planks=4):
        x = self.x
        self.ground([(x, self.y - 26), (x + 10 * planks, self.y - 26)], fill=DIRT)
        for i in range(planks):
            self.put("CrumblePlank", x + 5 + 10 * i, self.y)
            self.put("Spikes", x + 5 + 10 * i, self.y - 26)
        self.x += 10 * planks
        self.note("crumbling planks")

    def kicker(self):
        self.flat(20)
        self.put("Kicker", self.x, self.y)
        self.flat(30)
        self.note("kicker")

    def barrier(self, delay=1.0, period=2.0):
        """A timed barrier at the edge of a spike pit: wait until it opens,
        then jump."""
        self.flat(30)
        self.put("TimedBarrier", self.x, self.y, **{"Bar/Barrier.DelayTime": delay,
                                                    "Bar/Barrier.TimeResetState": period})
        self.flat(14)
        self.pit(24, self.y - 26)
        self.note("timed barrier")

    def pipe(self, run=40, drop=16):
        """A chute down to a lower road: no jumping inside, and a heavy fall."""
        self.flat(6)
        x, y = self.x, self.y
        self.ground([(x, y), (x + 4, y), (x + run - 8, y - drop), (x + run, y - drop)])
        self.put("Pipe", x, y)
        self.x += run
        self.y -= drop
        self.flat(6)
        self.note("chute")

    def wind_tunnel(self, width=54):
        """A wind tunnel on the run-up to a spike pit too wide for a plain
        jump: jump as it blows you out."""
        self.flat(6)
        self.put("WindTunnel", self.x, self.y)
        self.flat(40)
        self.pit(width, self.y - 26)
        self.note("wind tunnel")

    def moving_platform(self):
        self.flat(6)
        x = self.x
        self.put("MovingPlatform", x + 6, self.y)
        self.pit(48, self.y - 28)
        self.note("moving platform")

    def props(self):
        """Scenery: a beacon, a pan and a crate to knock over."""
        self.flat(8)
        self.put("Beacon", self.x - 4, self.y)
        self.put("FryingPan", self.x + 6, self.y)
        self.put("LooseCrate", self.x + 14, self.y)
        self.flat(20)

    def coins(self, count=5, dy=4, spacing=10, big=False):
        for i in range(count):
            self.put("BigBonusCoin" if big else "BonusCoin", self.x + spacing * i, self.y + dy)

    # --- tutorial ---------------------------------------------------------
    def hint(self, kind, width=None):
        name = {"right": "HintRight", "left": "HintLeft", "jump": "HintJump"}[kind]
        return self.put(name, self.x, self.y)

    def tutorial_bridge(self):
        self.flat(34)
        x = self.x
        self.put("TutorialBridge", x, self.y)
        self.ground([(x, self.y - 16), (x + 16, self.y - 16)], fill=DIRT)
        self.x = x + 16
        self.note("drop-in bridge")

    # --- output -----------------------------------------------------------
    def finish(self, length=50):
        x = self.x + 10
        self.ground([(self.x, self.y), (x + length, self.y)], fill="#e8e8e8", top="#202020")
        self.block("EndWall", x + length, self.y, 4, 30, fill="#555555")
        self.put("FinishLine", x, self.y)
        self.x = x + length + 4

    def write(self):
        self.map.width = self.x + 60
        self.map.properties["SpawnPos"] = self.spawn
        self.map.properties["Index"] = self.index
        if self.theme:
            self.map.properties["theme"] = self.theme
        data = keep.merge(self.path, self.existing, self.map.to_json())
        # Whole or not at all: a game may be reading the map meanwhile.
        part = self.path.with_suffix(".part")
        part.write_text(json.dumps(data, indent=1) + "\n")
        part.replace(self.path)
