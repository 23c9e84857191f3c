#!/usr/bin/env python3
"""Lays out the level set in assets/maps: the tutorial, 29 levels and 5
bonus maps, each a row of challenges (tools/levels/course.py) with road
between them, harder as the list goes on.

A rebuild keeps what a designer placed by hand and refuses to overwrite a
generated object that was edited in the editor, or a map made by hand
(tools/levels/keep.py): it stops with the object or map named.

  tools/levels/maps.py                # rebuilds every map
  tools/levels/maps.py level_5 bonus_1
  tools/levels/maps.py --list         # each map's challenges
"""
import sys

from course import DEPTH, FOOTING, Course
from keep import Refused


def tutorial(c):
    """Hold right to ride, tap jump over the spikes, hold left to wait for
    the bridge to drop into place, then ride on to the finish. A sign warns
    of the spikes from afar."""
    c.hint("right")
    c.run(40)
    c.flat(10)
    c.hint("jump")
    c.flat(16)
    c.put("Warning", c.x, c.y)
    c.spikes()
    c.run(30)
    c.hint("left")
    c.tutorial_bridge()
    c.run(30)


Y = 40  # the road's height where a level starts

# Each level: the challenges in order (Course methods with their arguments).
LEVELS = [
    [("spikes",), ("spike_pit",), ("bomb",), ("swing_panel",)],
    [("spikes", 2), ("drawbridge",), ("crossbow",)],
    [("spike_pit", 36), ("collapse_bridge",), ("bomb",), ("props",)],
    [("lift",), ("spikes",), ("shuttle",)],
    [("spring_ledge",), ("knife",), ("spike_pit", 30)],
    [("drop_crate",), ("gate",), ("hidden_spikes",)],
    [("crumble",), ("rocket",), ("spike_pit", 36), ("pulley",)],
    [("barrier",), ("seesaw",), ("wrecking_ball",)],
    [("wind_tunnel",), ("moving_spikes",), ("bomb", 2)],
    [("pipe",), ("kicker",), ("drone",), ("spikes",)],
    [("moving_platform",), ("crossbow",), ("fan_pit",), ("props",)],
    [("pipe",), ("rope_bridge",), ("spikes", 2)],
    [("falling_car",), ("drawbridge",), ("drone", False), ("spike_pit",)],
    [("spring_ledge", True), ("hidden_spikes",), ("spring_ledge",), ("collapse_bridge",),
     ("swing_panel",)],
    [("lift",), ("barrier", 0.5, 1.5), ("knife",), ("bomb",)],
    [("shuttle",), ("kicker",), ("rocket",), ("crumble", 5)],
    [("pulley",), ("wrecking_ball",), ("moving_spikes",), ("gate",)],
    [("seesaw",), ("drop_crate",), ("spike_pit", 36), ("crossbow",), ("fan_pit",)],
    [("pipe",), ("moving_platform",), ("spikes", 3), ("drone",)],
    [("lift",), ("falling_car",), ("rope_bridge",), ("bomb",)],
    [("wind_tunnel",), ("spring_ledge", True), ("hidden_spikes",), ("knife",), ("swing_panel",)],
    [("drawbridge",), ("kicker",), ("crumble",), ("rocket",), ("wrecking_ball",)],
    [("lift",), ("barrier", 1.5, 1.2), ("moving_spikes",), ("collapse_bridge",), ("drone",)],
    [("moving_platform",), ("seesaw",), ("crossbow",), ("spring_ledge",), ("spikes", 2)],
    [("pipe",), ("drop_crate",), ("fan_pit",), ("gate",), ("rope_bridge",)],
    [("spring_ledge",), ("falling_car",), ("shuttle",), ("bomb", 2), ("knife",)],
    [("pulley",), ("kicker",), ("wind_tunnel",), ("hidden_spikes",), ("rocket",), ("drone",)],
    [("spring_ledge", True), ("crumble", 5), ("barrier", 0.8, 1.0), ("moving_spikes",),
     ("wrecking_ball",), ("spike_pit", 32)],
    [("drawbridge",), ("moving_platform",), ("pipe",), ("crossbow",), ("seesaw",),
     ("collapse_bridge",), ("drone",)],
]

BONUS = [
    [("spikes",), ("spring_ledge",), ("shuttle",)],
    [("crumble",), ("lift",), ("bomb",)],
    [("wind_tunnel",), ("moving_platform",), ("spikes", 2)],
    [("spikes", 2), ("pulley",), ("barrier",)],
    [("pipe",), ("drop_crate",), ("kicker",), ("spike_pit",)],
]


def build(name, index, plan, bonus=False):
    c = lay(name, index, plan, bonus, Y)
    # A level that goes down far (a pulley into a pit, say) starts higher, so
    # the earth stays under all of it.
    if c.lowest < DEPTH + FOOTING:
        c = lay(name, index, plan, bonus, Y + DEPTH + FOOTING - c.lowest)
    return c


def lay(name, index, plan, bonus, y):
    c = Course(name, index, y=y)
    c.run(30)
    for i, (method, *args) in enumerate(plan):
        if bonus:
            c.coins(4, dy=5)
        getattr(c, method)(*args)
        c.run(24 if i + 1 < len(plan) else 30)
    c.finish()
    return c


def all_maps():
    maps = {"level_0": lambda: _tutorial()}
    for i, plan in enumerate(LEVELS, start=1):
        maps["level_%d" % i] = (lambda i=i, plan=plan: build("level_%d" % i, i - 1, plan))
    for i, plan in enumerate(BONUS):
        maps["bonus_%d" % i] = (lambda i=i, plan=plan: build("bonus_%d" % i, i - 1, plan, True))
    return maps


def _tutorial():
    c = Course("level_0", -1)
    c.run(20)
    tutorial(c)
    c.finish()
    return c


def main(args):
    maps = all_maps()
    if "--list" in args:
        for name, make in maps.items():
            print("%-9s %s" % (name, ", ".join(make().challenges)))
        return 0
    try:
        for name in [a for a in args if not a.startswith("--")] or list(maps):
            maps[name]().write()
    except Refused as e:
        print("refused: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
