#!/usr/bin/env python3
"""Lays out the level set in assets/maps: the tutorial, 29 levels and 5
bonus maps, each a row of challenges (tools/levels/course.py) with road
between them and one set piece, challenges laid back to back, that the map
is remembered by. The levels come in five chapters of six, one look each.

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
# Road before, between and after the challenges: one bump with ramps a
# battered rider still climbs (a shorter piece of road rises as a step).
ROAD = 44

# The level list's chapters: six maps each (the tutorial opens the first),
# one look each. A chapter's first level shows its new things on their own,
# its last combines them with what came before.
CHAPTER_SIZE = 6
THEMES = ["meadow", "canyon", "city", "dusk", "snow"]

# Each level: (its set piece, the challenges before it, the set piece's
# challenges laid back to back so they act together, the challenges after
# it). A challenge is a Course method with its arguments.
LEVELS = [
    # Chapter 1, meadow: jumps, then switches, bridges and the crossbow.
    ("The swinging sign over the spike bed",
     [("spikes",), ("bomb",)], [("swing_panel",), ("spikes", 2)],
     [("spike_pit",), ("props",), ("bomb",), ("spike_pit", 30)]),
    ("The drawbridge",
     [("spikes",), ("bomb",)], [("drawbridge",)],
     [("spike_pit",), ("swing_panel",), ("spikes", 2), ("bomb",)]),
    ("The crossbow over the spike bed",
     [("spike_pit",), ("bomb",)], [("crossbow",), ("spikes", 3)],
     [("swing_panel",), ("drawbridge",), ("spike_pit", 30)]),
    ("The collapsing bridge under the sign",
     [("bomb",), ("spikes", 2)], [("collapse_bridge",), ("swing_panel",)],
     [("spike_pit", 30), ("bomb",), ("spikes", 2)]),
    ("The drawbridge under the crossbow",
     [("bomb", 2), ("spike_pit",)], [("drawbridge",), ("crossbow",), ("collapse_bridge",)],
     [("swing_panel",), ("spikes", 3)]),
    # Chapter 2, canyon: springs, drops, crumbling planks, the cleaver and the kicker.
    ("The spring wall",
     [("spikes",)], [("spring_ledge",)],
     [("bomb",), ("spike_pit",), ("bomb",), ("spike_pit", 30)]),
    ("The crate drop after the spring",
     [("spikes", 2)], [("spring_ledge",), ("drop_crate",)], [("crossbow",), ("spike_pit",)]),
    ("The crumbling planks",
     [("bomb",), ("spring_ledge",)], [("crumble",)],
     [("swing_panel",), ("spikes", 2), ("spring_ledge",)]),
    ("The kicker into the cleaver",
     [("spikes",), ("drop_crate",)], [("kicker",), ("knife",)], [("spike_pit",), ("bomb",)]),
    ("The timer spring under the falling car",
     [("crumble",), ("bomb",)], [("spring_ledge", True), ("falling_car",)],
     [("drawbridge",), ("swing_panel",), ("spike_pit", 36)]),
    ("The crumbling run to the kicker",
     [("falling_car",), ("crossbow",)], [("crumble", 5), ("kicker",), ("knife",)],
     [("drop_crate",), ("collapse_bridge",)]),
    # Chapter 3, city: lifts, the shuttle, the pulley, the see-saw, gates and the crusher.
    ("The lift",
     [("spikes",), ("bomb",)], [("lift",)], [("props",), ("knife",), ("spike_pit",)]),
    ("The shuttle to the gate",
     [("spring_ledge",), ("spikes", 2)], [("shuttle",), ("gate",)], [("crossbow",)]),
    ("The shuttle under the wrecking ball",
     [("lift",), ("spike_pit",)], [("shuttle",), ("wrecking_ball",)], [("spikes", 2)]),
    ("Down the pulley to the crusher",
     [("gate",), ("bomb",)], [("pulley",), ("moving_spikes",)], [("drop_crate",)]),
    ("The see-saw over the spikes",
     [("shuttle",), ("crumble",)], [("seesaw",), ("spike_pit",)], [("knife",)]),
    ("The shuttle past the wrecking ball to the crusher",
     [("seesaw",), ("gate",)], [("shuttle",), ("wrecking_ball",), ("moving_spikes",)],
     [("pulley",)]),
    # Chapter 4, dusk: the chute, the wind tunnel, drones, rockets and hidden spikes.
    ("The chute",
     [("spikes",), ("bomb",)], [("pipe",)], [("lift",), ("spike_pit",)]),
    ("The wind tunnel over the pit",
     [("drop_crate",)], [("wind_tunnel",)], [("gate",), ("knife",)]),
    ("The drone over the chute",
     [("spring_ledge",), ("barrier",)], [("pipe",), ("drone",)], [("spikes", 2)]),
    ("The rocket over the hidden spikes",
     [("shuttle",), ("crumble",)], [("rocket",), ("hidden_spikes",)], [("bomb",)]),
    ("The air cannon before the wind tunnel",
     [("falling_car",), ("moving_spikes",)], [("fan_pit",), ("wind_tunnel",)],
     [("collapse_bridge",)]),
    ("The spring into the tunnel with a drone",
     [("pipe",), ("rocket",)], [("spring_ledge",), ("wind_tunnel",), ("drone",)],
     [("hidden_spikes",), ("wrecking_ball",)]),
    # Chapter 5, snow: the moving platform, the rope bridge, and everything at once.
    ("The moving platform",
     [("spikes",), ("bomb",)], [("moving_platform",)], [("crossbow",), ("spike_pit",)]),
    ("The rope bridge and its cleaver",
     [("lift",), ("drone",)], [("rope_bridge",)], [("gate",)]),
    ("The platform under the crossbow",
     [("pipe",), ("kicker",)], [("moving_platform",), ("crossbow",)],
     [("seesaw",), ("fan_pit",), ("hidden_spikes",)]),
    ("The timer spring to the crumbling rope bridge",
     [("rocket",), ("drop_crate",)], [("spring_ledge", True), ("crumble", 5), ("rope_bridge",)],
     [("wrecking_ball",), ("gate",)]),
    ("The drawbridge down the pulley",
     [("wind_tunnel",), ("shuttle",)], [("drawbridge",), ("pulley",)], [("bomb", 2)]),
    ("The gauntlet: platform, crossbow, chute and drone",
     [("seesaw",), ("collapse_bridge",)],
     [("moving_platform",), ("crossbow",), ("pipe",), ("drone",)],
     [("lift",), ("wrecking_ball",), ("rocket",)]),
]

# Bonus maps: coin runs with a set piece of their own.
BONUS = [
    ("The spring to the shuttle",
     [("spikes",)], [("spring_ledge",), ("shuttle",)], [("bomb",), ("spikes", 2)]),
    ("The crumbling planks to the kicker",
     [("bomb",), ("spikes", 2)], [("crumble",), ("kicker",)], [("knife",)]),
    ("The wind tunnel under the drone",
     [("spikes", 2), ("bomb",)], [("wind_tunnel",), ("drone",)], [("spike_pit",)]),
    ("The pulley to the barrier",
     [("spikes", 2), ("swing_panel",)], [("pulley",), ("barrier",)], [("crossbow",)]),
    ("The chute under the falling crate",
     [("kicker",), ("spike_pit",)], [("pipe",), ("drop_crate",)], [("bomb",)]),
]


def chapter_of(position):
    """The chapter of normal map `position` (the tutorial opens the first)."""
    return position // CHAPTER_SIZE + 1


def build(name, index, level, bonus=False):
    c = lay(name, index, level, bonus, Y)
    # A level that goes down far (a pulley into a pit, say) starts higher, so
    # the earth stays under all of it.
    if c.lowest < DEPTH + FOOTING:
        c = lay(name, index, level, bonus, Y + DEPTH + FOOTING - c.lowest)
    return c


def lay(name, index, level, bonus, y):
    set_piece, before, piece, after = level
    chapter = 0 if bonus else chapter_of(index + 1)
    c = Course(name, index, y=y, theme=THEMES[chapter - 1] if chapter else None,
               chapter=chapter, set_piece=set_piece)
    # Flat where the rider lands, so holding right sets off at once.
    c.flat(20)
    c.run(ROAD)
    groups = [[g] for g in before] + [piece] + [[g] for g in after]
    for i, group in enumerate(groups):
        if bonus:
            # The set piece of a bonus map is paid in big coins.
            if group is piece:
                c.coins(3, dy=8, big=True)
            else:
                c.coins(4, dy=5)
        for method, *args in group:
            getattr(c, method)(*args)
        c.run(ROAD)
    c.finish()
    return c


def all_maps():
    maps = {"level_0": lambda: _tutorial()}
    for i, level in enumerate(LEVELS, start=1):
        maps["level_%d" % i] = (lambda i=i, level=level: build("level_%d" % i, i - 1, level))
    for i, level in enumerate(BONUS):
        maps["bonus_%d" % i] = (lambda i=i, level=level: build("bonus_%d" % i, i - 1, level, True))
    return maps


def _tutorial():
    c = Course("level_0", -1, theme=None, chapter=1, set_piece="The drop-in bridge")
    c.run(20)
    tutorial(c)
    c.finish()
    return c


def main(args):
    maps = all_maps()
    if "--list" in args:
        for name, make in maps.items():
            c = make()
            print("%-9s %s: %s" % (name, c.set_piece, ", ".join(c.challenges)))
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
