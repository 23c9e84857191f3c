#!/usr/bin/env python3
"""Writes the templates of the springs, drops, movers and tutorial objects to
assets/templates, in the drawing style of the hazards (tools/hazards): steel
machinery, wood, warning yellow on what moves.

Sizes are in world units at the rider's scale: the wheel has a radius of 2.7
and the body that carries the jump marker sits inside it, from the axle (2.7
above the road) up. Objects that must meet that body (a spring's plunger, a
kicking boot) carry `RiderPass`, so the wheel and limbs pass through them and the body
rests on or is struck by them. Every template has its origin on the road.

  tools/levels/movers.py        # rewrites every template made here
"""
import json
from pathlib import Path

from templates import (BLACK, GREEN, RED, STEEL, STEEL_DARK, WHITE, WOOD, WOOD_DARK, YELLOW, Tree,
                       circle, clip, comp, curve, picture, poly, rect, ring, stripes)

import props  # noqa: E402  (tools/art: templates.py puts it on the path)

OUT = Path(__file__).resolve().parents[2] / "assets" / "templates"

AXLE = 2.7  # height of the wheel's axle (and the bottom of the rider's body) over the road
GLASS = "#9fd3e8"
RUST = "#b5562f"
DUST = "#a89a86"


def line(points, width, color, repeat=1, step=None):
    s = {"shape": "line", "points": [list(p) for p in points], "width": width, "color": color}
    if repeat > 1:
        s["repeat"], s["step"] = repeat, list(step)
    return s


def smoke(node, count=40):
    """Grey smoke that rises and spreads."""
    return comp(node, "ParticleSystem", count=count, lifetime=1.4, minSpeed=2, maxSpeed=7,
                angle=90, spread=140, gravity=[0, 2], startSize=2.6, endSize=4.0,
                startColor="#80707070", endColor="#00505050", sortingOrder=40)


def warning_sign(t, parent, at):
    """The pulsing triangle of the hazards, hidden until a drop shows it."""
    sign = t.child(parent, "Sign", at, active=False)
    board = t.child(sign, "Board", (0, 0))
    icon = t.child(sign, "Icon", (0, 0))
    picture(board, [poly([(-2.2, -1.6), (2.2, -1.6), (0, 2.2)], YELLOW),
                    line([(-2.2, -1.6), (2.2, -1.6), (0, 2.2), (-2.2, -1.6)], 0.25, BLACK)], order=6)
    picture(icon, [rect((0, 0.35), (0.45, 1.7), BLACK), circle((0, -0.95), 0.3, BLACK)], order=7)
    comp(sign, "WarningSign", SignBoard=board["id"], Icon=icon["id"])
    # It stands on a post down to the road, not in the air.
    sign["components"].append(props.mount(frm=(0, -1.6), foot=1.6, order=5))
    return sign


def coil_picture(width, height, turns=4):
    """A zig-zag steel coil from the base (y = 0) to `height`."""
    pts = [(0, 0)]
    for i in range(turns * 2):
        pts.append(((width / 2) * (1 if i % 2 == 0 else -1), height * (i + 0.5) / (turns * 2)))
    pts.append((0, height))
    return [line(pts, 0.35, STEEL_DARK), line(pts, 0.15, STEEL)]


def spring_body(t, r):
    """The pad the wheel rolls on and, at the axle's height, the plunger that
    throws the rider's body; the coil between them is drawn."""
    base = t.child(r, "Pad", (0, 0))
    comp(base, "BoxCollider2D", size=[7, 0.6], offset=[0, 0.3], friction=0.9)
    comp(base, "Ground")
    picture(base, [poly([(-4, 0), (4, 0), (3.4, 0.6), (-3.4, 0.6)], STEEL_DARK),
                   rect((0, 0.5), (6.4, 0.16), YELLOW)], order=2)
    plunger = t.child(r, "Plunger", (0, 0.6))
    # A wedge whose top is a little above the axle: the body slides up onto
    # it and rests there, so it is on the plunger when the spring pops.
    comp(plunger, "PolygonCollider2D", friction=0.6,
         points=[[-2.4, AXLE - 1.0], [-1.2, AXLE + 0.2], [1.8, AXLE + 0.2], [1.8, AXLE - 1.0]])
    comp(plunger, "RiderPass")
    comp(plunger, "AudioSource", clip="spring")
    comp(plunger, "AudioSourceEventControl")
    picture(plunger, coil_picture(2.4, AXLE - 0.5) +
            [rect((0, AXLE - 0.35), (4.2, 0.5), RED), rect((0, AXLE - 0.2), (3.6, 0.14), "#f07a70")],
            order=3)
    return plunger


def spring():
    """A spring that pops every two seconds: wait on its pad and it throws the
    rider high, once per pop (`Spring`)."""
    t = Tree("SpringPad")
    r = t.root
    plunger = spring_body(t, r)
    comp(plunger, "Spring", Force=150, StartValue=1.0, EndValue=1.35, audioSource=plunger["id"])
    return r


def spring_fixed():
    """A spring on a countdown shown over it: it fires at the start and then
    every `TimeReset` seconds (3 here), throwing the rider only in the tenth
    of a second after each fire (`SpringFixed`)."""
    t = Tree("TimerSpring")
    r = t.root
    plunger = spring_body(t, r)
    board = t.child(r, "Board", (0, 17))
    picture(board, [rect((0, 0), (6, 2.8), BLACK), rect((0, 0), (5.5, 2.3), "#23262a"),
                    rect((0, -4.2), (0.4, 5.6), STEEL_DARK)], order=4)
    text = t.child(board, "Time", (0, -0.1))
    comp(text, "WorldText", text="3.00", size=1.8, color="#ff5c4a", sortingOrder=12)
    comp(plunger, "Animator", enabled=True, clips=[
        clip("Idle", [curve("scaleY", [(0, 1), (0.1, 1)])]),
        clip("SpringUp", [curve("scaleY", [(0, 1), (0.1, 1.4), (0.6, 1.0)])])])
    comp(plunger, "SpringFixed", txtTime=text["id"], animator=plunger["id"], TimeReset=3,
         Force=150, audioSource=plunger["id"])
    return r


def drop_crate():
    """A heavy crate hanging on a rope over the road. Passing the marker 100
    units before it releases it (`DropObjectTrigger`): the warning shows for
    a second, then it falls (`DropObject`) and lies on the road, to be jumped."""
    t = Tree("DropCrate")
    r = t.root
    height = 26
    zone = t.child(r, "Trip", (-100, 0))
    comp(zone, "BoxCollider2D", size=[2, 12], offset=[0, 6], isTrigger=True)
    picture(zone, [rect((0, 0.2), (0.5, 0.4), YELLOW)], order=1)
    # It hangs from the beam of a frame that stands on the road.
    beam = 8
    r.setdefault("components", []).append(props.gantry(spread=12, frm=(0, height + beam)))
    rope = t.child(r, "Rope", (0, height))
    picture(rope, [line([(0, 2.5), (0, beam)], 0.3, "#3b2f25")], order=1)
    crate = t.child(r, "Crate", (0, height))
    comp(crate, "Rigidbody2D", bodyType="Kinematic", mass=30, gravityScale=3)
    comp(crate, "BoxCollider2D", size=[5, 5], offset=[0, 0], friction=0.9)
    comp(crate, "Ground")
    picture(crate, [rect((0, 0), (5, 5), WOOD_DARK), rect((0, 0), (4.2, 4.2), WOOD),
                    line([(-2.1, -2.1), (2.1, 2.1)], 0.5, WOOD_DARK),
                    line([(-2.1, 2.1), (2.1, -2.1)], 0.5, WOOD_DARK),
                    rect((0, 2.5), (5.4, 0.4), STEEL_DARK), rect((0, -2.5), (5.4, 0.4), STEEL_DARK)],
            order=4)
    sign = warning_sign(t, r, (0, 9))
    comp(crate, "DropObject", rb=crate["id"], clip="metal_thud", WarningSign=sign["id"],
         DelayTime=1.45, TimeShowWarningSign=1.0)
    comp(zone, "DropObjectTrigger", goDrop=crate["id"], goRope=rope["id"])
    return r


def car_pictures():
    body = [poly([(-5, 0.8), (5, 0.8), (5, 2.6), (2.5, 2.8), (1.2, 4.6), (-3, 4.6), (-4.3, 2.8),
                  (-5, 2.6)], RED),
            poly([(0.9, 2.9), (2.0, 2.9), (1.0, 4.2), (0.3, 4.2)], GLASS),
            poly([(-2.8, 2.9), (-0.2, 2.9), (-0.2, 4.2), (-2.2, 4.2)], GLASS),
            rect((-5, 1.6), (0.5, 0.6), YELLOW), rect((0, 1.2), (10, 0.3), "#7d1a15")]
    wheels = [circle((-3, 0.9), 1.0, BLACK), circle((-3, 0.9), 0.4, STEEL),
              circle((3, 0.9), 1.0, BLACK), circle((3, 0.9), 0.4, STEEL)]
    wreck = [poly([(-5.2, 0.2), (5.2, 0.2), (5.0, 1.8), (2.0, 2.2), (0.8, 3.0), (-2.6, 3.1),
                   (-4.6, 2.0)], "#8e2a22"),
             poly([(-2.3, 2.2), (-0.5, 2.2), (-0.6, 2.9), (-2.0, 2.9)], "#5d7f8c"),
             line([(-1.2, 2.1), (0.6, 1.0), (2.2, 1.8)], 0.2, BLACK),
             circle((-3, 0.5), 0.9, BLACK), rect((3.4, 0.6), (1.6, 0.8), "#3b2f25")]
    return body + wheels, wreck


def car_drop():
    """A car craned over the road; the marker 100 units before it lets it go.
    It smashes on the road: smoke, debris, the wrecked body, and a wheel that
    bounces away (`CarDrop`). The wreck stays as an obstacle."""
    t = Tree("FallingCar")
    r = t.root
    height = 28
    zone = t.child(r, "Trip", (-100, 0))
    comp(zone, "BoxCollider2D", size=[2, 12], offset=[0, 6], isTrigger=True)
    picture(zone, [rect((0, 0.2), (0.5, 0.4), YELLOW)], order=1)
    # The crane's frame stands on the road; the car hangs from its beam.
    beam = 10
    r.setdefault("components", []).append(props.gantry(spread=15, frm=(0, height + beam)))
    hook = t.child(r, "Hook", (0, height))
    picture(hook, [line([(0, 4.6), (0, beam)], 0.3, "#3b2f25"),
                   poly([(-0.6, 4.6), (0.6, 4.6), (0, 5.6)], STEEL_DARK)], order=1)
    car = t.child(r, "Car", (0, height))
    body, wreck = car_pictures()
    comp(car, "Rigidbody2D", bodyType="Kinematic", mass=40, gravityScale=3)
    comp(car, "PolygonCollider2D", points=[[-5, 0], [5, 0], [5, 2.6], [1.2, 4.6], [-3, 4.6],
                                            [-5, 2.6]], friction=0.9)
    comp(car, "Ground")
    picture(car, body, order=4)
    fumes = t.child(car, "Smoke", (0, 2))
    smoke(fumes)
    bits = t.child(car, "Bits", (0, 1.5))
    comp(bits, "ParticleSystem", count=30, lifetime=0.8, minSpeed=8, maxSpeed=18, angle=90,
         spread=150, gravity=[0, -30], startSize=0.7, endSize=0.4, startColor="#d8342c",
         endColor="#5e3d1e", sortingOrder=41)
    wheel = t.child(r, "LooseWheel", (3, 1.2), active=False)
    comp(wheel, "Rigidbody2D", mass=1, gravityScale=3)
    comp(wheel, "CircleCollider2D", radius=1.0, friction=0.8, bounciness=0.4)
    picture(wheel, [circle((0, 0), 1.0, BLACK), circle((0, 0), 0.4, STEEL)], order=5)
    sign = warning_sign(t, r, (0, 10))
    comp(car, "CarDrop", rb=car["id"], clip="smash", WarningSign=sign["id"], DelayTime=1.45,
         TimeShowWarningSign=1.0, _parSmoke=fumes["id"],
         _parBroken=bits["id"], _spriteCar=wreck, _goWheel=wheel["id"],
         _spriteRendererCar=car["id"])
    return r


def crumble_plank():
    """A plank over a gap that falls away once the wheel has left it
    (`DisappearOnTrigger`): there is no stopping on a row of them."""
    t = Tree("CrumblePlank")
    r = t.root
    width = 10
    plank = t.child(r, "Plank", (0, 0))
    comp(plank, "Rigidbody2D", bodyType="Kinematic", mass=2, gravityScale=2)
    comp(plank, "BoxCollider2D", size=[width, 1], offset=[0, -0.5], friction=0.9)
    comp(plank, "Ground")
    picture(plank, [rect((0, -0.5), (width, 1), "#8c7b64"), rect((0, -0.25), (width - 0.6, 0.3), DUST),
                    line([(-2, -1), (-1.2, -0.2), (-0.4, -0.7)], 0.12, "#5a4c3a"),
                    line([(2.2, -0.9), (3.0, -0.3)], 0.12, "#5a4c3a")], order=2)
    sensor = t.child(plank, "Sensor", (0, 0))
    comp(sensor, "BoxCollider2D", size=[width, 3], offset=[0, 1.5], isTrigger=True)
    comp(sensor, "DisappearOnTrigger", rb=plank["id"], m_Clip="crack")
    return r


def kicker():
    """A boot on a piston at the rider's hip height that kicks out over the
    road every 1.6 seconds; the kick window is open while it swings out
    (animation events `ActiveKick` / `DeActiveKick`), and it knocks the
    rider down the road and to the ground (`Kick`)."""
    t = Tree("Kicker")
    r = t.root
    picture(r, [rect((-7, 5), (2.2, 10), STEEL_DARK), rect((-7, 10.2), (3, 0.6), BLACK),
                rect((-7, 5), (1.4, 9.4), STEEL)], order=1)
    boot = t.child(r, "Boot", (-6, AXLE + 0.4))
    comp(boot, "Rigidbody2D", bodyType="Kinematic")
    comp(boot, "BoxCollider2D", size=[3, 2.2], offset=[1.5, 0.6], friction=0.5)
    comp(boot, "RiderPass")
    picture(boot, [rect((-3, 0.6), (6, 0.8), STEEL), rect((-3, 0.6), (6, 0.3), "#dfe4e8"),
                   poly([(0, -0.5), (2.6, -0.5), (3.2, 0.2), (3.0, 1.7), (0.6, 1.7), (0, 1.1)], RED),
                   rect((1.6, -0.55), (3.2, 0.35), BLACK)], order=3)
    comp(boot, "Animator", updateMode="AnimatePhysics", clips=[
        clip("Kick", [curve("x", [(0, -6), (0.9, -6), (1.05, 1.5), (1.3, 1.5), (1.6, -6)], "")],
             loop=True)])
    boot["components"][-1]["fields"]["clips"][0]["events"] = [[0.9, "ActiveKick"],
                                                             [1.3, "DeActiveKick"]]
    comp(boot, "Kick", animator=boot["id"], explosionForce=120, Directiopn=[1, -1],
         Sfx_Explose="knock", StateName="Kick")
    return r


def barrier():
    """A bar across the road that closes and opens on a timer (`Barrier`):
    passable at first, shut after `DelayTime`, then flipping every
    `TimeResetState` seconds. Red while it blocks, faint green while open."""
    t = Tree("TimedBarrier")
    r = t.root
    height = 14
    picture(r, [rect((0, height + 1), (3.4, 1.2), STEEL_DARK), rect((0, height + 1.7), (1.6, 0.5), YELLOW)],
            order=1)
    bar = t.child(r, "Bar", (0, 0))
    # Authored as it is at the start: passable, so no collider and the open look.
    comp(bar, "BoxCollider2D", size=[1.4, height], offset=[0, height / 2], friction=0.3,
         enabled=False)
    comp(bar, "Ground")
    comp(bar, "SpriteRenderer", color="#5060ff70",
         shapes=stripes(1.4, height, height / 2, WHITE, RED, 1) +
         [rect((0, height / 2 - 3), (1.4, 1.4), RED, repeat=3, step=[0, 3])])
    comp(bar, "Barrier", CollorOpen="#ffffffff", CollorClose="#5060ff70", box=bar["id"],
         sprite=bar["id"], DelayTime=1.0, TimeResetState=2.0)
    return r


def pipe():
    """A chute down to a lower road (the map lays the road under it): inside,
    the rider's body falls at a heavy gravity and the jump is taken away until
    it comes out (`Pipeline`). 40 units long, dropping 16."""
    t = Tree("Pipe")
    r = t.root
    run, drop = 40, 16
    zone = t.child(r, "Inside", (0, 0))
    comp(zone, "PolygonCollider2D", isTrigger=True,
         points=[[2, 0], [2, 12], [run - 2, 12 - drop], [run - 2, -drop]])
    comp(zone, "Pipeline", g=12)
    shell = [poly([(0, 11), (0, 13), (run, 13 - drop), (run, 11 - drop)], "#3c6e47"),
             poly([(0, 11.4), (0, 12.4), (run, 12.4 - drop), (run, 11.4 - drop)], "#5a9a68"),
             line([(0, 6), (run, 6 - drop)], 0.3, "#79b88640"),
             rect((0, 6.5), (1.6, 14), "#2f5a39"), rect((run, -drop + 6.5), (1.6, 14), "#2f5a39")]
    picture(zone, shell, order=3)
    return r


def wind_tunnel():
    """A wind tunnel over 40 units of road: a steady push to the right each
    physics step while the rider's body is inside, with a hum, and no
    jumping inside (`tunelControl`); the rider leaves it much faster than it
    can drive."""
    t = Tree("WindTunnel")
    r = t.root
    w, h = 40, 10
    wind = "#cfe8f0"
    zone = t.child(r, "Air", (0, 0))
    comp(zone, "BoxCollider2D", size=[w, h], offset=[w / 2, h / 2], isTrigger=True)
    comp(zone, "tunelControl", F=3, isVertical=True, sfx_InTunel="whoosh")
    picture(zone, [rect((w / 2, h + 0.5), (w, 1), STEEL_DARK),
                   line([(2, 4), (8, 4)], 0.25, wind, repeat=4, step=[10, 0]),
                   line([(5, 7), (11, 7)], 0.25, wind, repeat=3, step=[11, 0]),
                   rect((0, h / 2), (1.4, h), STEEL), rect((w, h / 2), (1.4, h), STEEL)], order=-2)
    return r


def moving_platform():
    """A platform that travels 30 units right and back (its authored motion)
    and carries the rider standing on it (`Shifting`)."""
    t = Tree("MovingPlatform")
    r = t.root
    width, travel = 12, 30
    start = t.child(r, "Start", (0, 0))
    end = t.child(r, "End", (travel, 0))
    platform = t.child(r, "Platform", (0, 0))
    comp(platform, "Rigidbody2D", bodyType="Kinematic")
    comp(platform, "BoxCollider2D", size=[width, 1], offset=[0, -0.5], friction=0.9)
    comp(platform, "Ground")
    picture(platform, stripes(width, 1.0, -0.5, "#e07b39", BLACK, int(width / 2)) +
            [rect((0, -1.15), (width - 1, 0.3), STEEL_DARK)], order=2)
    carry = t.child(platform, "Carry", (0, 0))
    comp(carry, "BoxCollider2D", size=[width - 1, 1.2], offset=[0, 0.4], isTrigger=True)
    comp(platform, "Shifting", rb=platform["id"], StartPost=start["id"], EndPost=end["id"])
    comp(r, "Animator", updateMode="AnimatePhysics", clips=[
        clip("Move", [curve("x", [(0, 0), (1, 0), (4, travel), (5, travel), (8, 0)], "Platform",
                            "smooth")], loop=True)])
    picture(r, [line([(0, -0.6), (travel, -0.6)], 0.2, "#50505080"),
                circle((0, -0.6), 0.5, STEEL_DARK), circle((travel, -0.6), 0.5, STEEL_DARK)], order=-1)
    return r


def beacon():
    """A roadside beacon whose light column swells to eight times its height
    and back, slowly (`T`): it marks a spot and does nothing else."""
    t = Tree("Beacon")
    r = t.root
    picture(r, [rect((0, 1), (1.4, 2), STEEL_DARK), circle((0, 2.2), 0.8, YELLOW)], order=1)
    glow = t.child(r, "Glow", (0, 2.8))
    comp(glow, "T")
    picture(glow, [rect((0, 0.5), (0.5, 1), "#fff3a060")], order=0)
    return r


def pan():
    """A frying pan left by the road (`Pan`), scenery."""
    t = Tree("FryingPan")
    r = t.root
    comp(r, "Pan")
    picture(r, [poly([(-2, 0.2), (2, 0.2), (2.4, 1.0), (-2.4, 1.0)], BLACK),
                rect((3.8, 0.9), (3.0, 0.4), WOOD_DARK, angle=12), rect((0, 0.95), (4.6, 0.2), STEEL)],
            order=1)
    return r


def loose_crate():
    """A light crate the rider can knock about (`Physics`)."""
    t = Tree("LooseCrate")
    r = t.root
    comp(r, "Physics")
    comp(r, "Rigidbody2D", mass=0.4)
    comp(r, "BoxCollider2D", size=[2.4, 2.4], offset=[0, 1.2], friction=0.7)
    picture(r, [rect((0, 1.2), (2.4, 2.4), WOOD_DARK), rect((0, 1.2), (1.9, 1.9), WOOD),
                line([(-0.95, 0.25), (0.95, 2.15)], 0.25, WOOD_DARK)], order=3)
    return r


def hint(name, right=False, left=False, jump=False, hide=True, width=40):
    """A hint zone of the tutorial: while the rider is inside, the overlay
    points at the controls it names (`ShowHandTutorial`). A small post marks
    where it starts."""
    t = Tree(name)
    r = t.root
    comp(r, "BoxCollider2D", size=[width, 20], offset=[width / 2, 10], isTrigger=True)
    comp(r, "ShowHandTutorial", IsRight=right, IsLeft=left, IsJump=jump, IsHideWhenExit=hide)
    arrow = [(0, 0), (1.2, 0.9), (0, 1.8)] if not left else [(1.2, 0), (0, 0.9), (1.2, 1.8)]
    picture(r, [rect((0, 1.5), (0.3, 3), STEEL_DARK),
                poly([(x - 0.6, y + 2.6) for x, y in arrow], GREEN if not jump else YELLOW)], order=1)
    return r


def tutorial_bridge():
    """The tutorial's bridge: a segment held up over a gap 16 wide drops
    into its notch when the rider reaches the marker 60 units before the gap
    (`BridgeSwitchTutorial`), and stays there as road (`BridgeTutorial`).
    The segment falls for 1.2 s; a rider at full speed (40 units a second)
    reaches the gap 1.5 s after the marker, so it never meets the gap open
    nor the segment still falling onto it."""
    t = Tree("TutorialBridge")
    r = t.root
    gap = 16
    # Ledges inside the gap's walls, under the segment's ends.
    for name, x in (("LeftNotch", 0.5), ("RightNotch", gap - 0.5)):
        n = t.child(r, name, (x, 0))
        comp(n, "BoxCollider2D", size=[1, 1], offset=[0, -1.5], friction=0.9)
        comp(n, "Ground")
        picture(n, [rect((0, -1.5), (1, 1), STEEL_DARK)], order=2)
    segment = t.child(r, "Segment", (gap / 2, 14))
    comp(segment, "Rigidbody2D", bodyType="Kinematic", mass=3, gravityScale=2, freezeRotation=True)
    comp(segment, "BoxCollider2D", size=[gap - 0.2, 1], offset=[0, -0.5], friction=0.9)
    comp(segment, "Ground")
    comp(segment, "BridgeTutorial", rb=segment["id"])
    picture(segment, [rect((0, -0.5), (gap - 0.2, 1), WOOD_DARK),
                      rect((-gap / 2 + 0.85, -0.5), (1.3, 0.8), WOOD, repeat=int(gap / 1.5),
                           step=[1.5, 0]),
                      rect((0, -1.1), (gap - 0.2, 0.3), STEEL_DARK)], order=3)
    picture(r, [line([(gap / 2 - 6, 14), (gap / 2 - 6, 30)], 0.25, "#3b2f25"),
                line([(gap / 2 + 6, 14), (gap / 2 + 6, 30)], 0.25, "#3b2f25")], order=1)
    zone = t.child(r, "Trip", (-60, 0))
    comp(zone, "BoxCollider2D", size=[2, 12], offset=[0, 6], isTrigger=True)
    comp(zone, "BridgeSwitchTutorial", rb=segment["id"], clip="crack")
    return r


TEMPLATES = [spring, spring_fixed, drop_crate, car_drop, crumble_plank, kicker, barrier, pipe,
             wind_tunnel, moving_platform, beacon, pan, loose_crate,
             lambda: hint("HintRight", right=True), lambda: hint("HintLeft", left=True, width=20),
             lambda: hint("HintJump", jump=True, width=30), tutorial_bridge]


def main():
    for make in TEMPLATES:
        tree = make()
        with open(OUT / (tree["name"] + ".json"), "w") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
