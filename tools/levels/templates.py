#!/usr/bin/env python3
"""Writes the object templates of the mechanisms to assets/templates.

Each template is an object tree (see content::TemplateLoader): the mechanism's
component, its bodies and triggers, its authored animations and sounds, and a
vector drawing so it reads at a glance in the window. Sizes are in world units
for a rider about 10 units tall on a wheel of radius 2.7 (it clears steps of
about 1.3 and rolls at 40 units per second).

A map object whose class is the template's file name becomes that tree; map
properties then set fields (`Class.field`), for example a lift's ride
(`Animator.clips`) or what a switch calls (`Switch.actionSwitch`).

  tools/levels/templates.py        # rewrites every mechanism template
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "art"))
import props  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "assets" / "templates"

# A small palette, so mechanisms look related: steel for machinery, wood for
# bridges, warning yellow on what moves, red on what the rider presses.
STEEL = "#5b6770"
STEEL_DARK = "#39424a"
WOOD = "#9a6a3a"
WOOD_DARK = "#6e4625"
YELLOW = "#f2c230"
RED = "#d8443a"
GREEN = "#58b84f"
WHITE = "#f4f4f0"
BLACK = "#202020"
GOLD = "#f5c542"
GOLD_DARK = "#c9922a"


class Tree:
    """Builds one template: objects get ids in creation order."""

    def __init__(self, name):
        self.next_id = 1
        self.root = self.node(name)

    def node(self, name, position=None, **extra):
        n = {"name": name, "id": self.next_id}
        self.next_id += 1
        if position is not None:
            n["position"] = list(position)
        n.update(extra)
        return n

    def child(self, parent, name, position=None, **extra):
        n = self.node(name, position, **extra)
        parent.setdefault("children", []).append(n)
        return n


def comp(node, type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    node.setdefault("components", []).append(c)
    return node


def rect(center, size, color, angle=0, repeat=1, step=None):
    s = {"shape": "rect", "center": list(center), "size": list(size), "color": color}
    if angle:
        s["angle"] = angle
    if repeat > 1:
        s["repeat"], s["step"] = repeat, list(step)
    return s


def poly(points, color):
    return {"shape": "poly", "points": [list(p) for p in points], "color": color}


def circle(center, radius, color):
    return {"shape": "circle", "center": list(center), "radius": radius, "color": color}


def ring(center, radius, width, color):
    return {"shape": "ring", "center": list(center), "radius": radius, "width": width,
            "color": color}


def line(points, width, color):
    return {"shape": "line", "points": [list(p) for p in points], "width": width, "color": color}


def picture(node, shapes, order=0):
    fields = {"shapes": shapes}
    if order:
        fields["sortingOrder"] = order
    return comp(node, "SpriteRenderer", **fields)


def clip(name, curves, loop=False):
    c = {"name": name, "curves": curves}
    if loop:
        c["loop"] = True
    return c


def curve(prop, keys, path="", interpolation="smooth"):
    c = {"property": prop, "interpolation": interpolation, "keys": [list(k) for k in keys]}
    if path:
        c["path"] = path
    return c


def stripes(width, height, y, color_a, color_b, count):
    """A hazard-striped bar: alternating blocks across `width`."""
    w = width / count
    shapes = [rect((0, y), (width, height), color_a)]
    shapes.append(rect((-width / 2 + w * 0.5, y), (w * 0.5, height), color_b,
                       repeat=count, step=(w, 0)))
    return shapes


# --- Part: finish, panel, coin ------------------------------------------

def finish_line():
    """The finish: a tall trigger under an arch of two pillars on plinths, a
    chequered banner and a "FINISH" board, with a chequered line across the
    road between them."""
    t = Tree("FinishLine")
    r = t.root
    comp(r, "FinishPos")
    comp(r, "BoxCollider2D", size=[4, 40], offset=[0, 20], isTrigger=True)
    pillars = []
    for x in (-6, 6):
        pillars += [rect((x, 9.6), (0.9, 17), STEEL), rect((x - 0.25, 9.6), (0.25, 17), "#8a959e"),
                    rect((x, 0.6), (2.6, 1.2), STEEL_DARK), rect((x, 1.15), (2.6, 0.2), "#8a959e"),
                    poly([(x, 18.1), (x, 20.4), (x + 2.0 * (1 if x < 0 else -1), 19.7)], RED)]
    banner = [rect((0, 16.4), (13.2, 3.6), BLACK)] + props.chequer(-6, 14.8, 12, 3, 1.0)
    board = [rect((0, 19.4), (7.2, 2.4), RED), rect((0, 19.4), (6.6, 1.8), "#b8322a")]
    road = props.chequer(-1.5, -1.5, 3, 3, 1.0)
    picture(r, pillars + banner + board + road)
    label = t.child(r, "Label", (0, 19.4))
    comp(label, "WorldText", key="level.finish", size=1.5, color=WHITE, sortingOrder=1)
    return t.root


def swing_panel():
    """A signboard hanging across the road from a beam: still until something
    strikes it, then it swings on its hinge (`Edge`)."""
    t = Tree("SwingPanel")
    r = t.root
    picture(r, [rect((0, 0.3), (7, 0.6), STEEL_DARK), rect((0, 0.45), (7, 0.2), STEEL),
                circle((0, 0), 0.45, STEEL)])
    r["components"].append(props.mount(frm=(-3.3, 0.3)))
    panel = t.child(r, "Panel", (0, 0))
    comp(panel, "Rigidbody2D", bodyType="Kinematic", mass=0.3, gravityScale=1)
    comp(panel, "BoxCollider2D", size=[5, 9], offset=[0, -5.5])
    comp(panel, "HingeJoint2D", anchor=[0, 0])
    comp(panel, "Edge", doorRb=panel["id"], sfx_ClipSwing="whoosh")
    picture(panel, [line([(-1.5, 0), (-1.5, -1)], 0.15, BLACK), line([(1.5, 0), (1.5, -1)], 0.15, BLACK),
                    rect((0, -5.5), (5, 9), WOOD), rect((0, -5.5), (4, 8), WOOD_DARK),
                    rect((0, -5.5), (3.2, 1.2), YELLOW)])
    return t.root


def bonus_coin(name="BonusCoin", value=10, radius=1.5):
    """A bonus coin: a spinning gold disc and its amount, taken on touch."""
    t = Tree(name)
    r = t.root
    comp(r, "CircleCollider2D", radius=radius + 0.1, isTrigger=True)
    icon = t.child(r, "Icon", (0, 0))
    label = t.child(r, "Label", (0, 1.5), active=False)
    comp(r, "CoinBounsItem", icon=icon["id"], textValue=label["id"], box=r["id"],
         clipAddCoin="coin", Value=value)
    picture(icon, [circle((0, 0), radius, GOLD_DARK), circle((0, 0), radius * 0.8, GOLD),
                   rect((0, 0), (radius * 0.23, radius * 0.87), GOLD_DARK)], order=5)
    comp(label, "WorldText", text="+%d" % value, size=2, color=GOLD)
    return t.root


def big_bonus_coin():
    """A larger coin worth 20."""
    return bonus_coin("BigBonusCoin", 20, 2.0)


# --- Part: switches and bridges ------------------------------------------

def floor_switch():
    """A big red button in a striped housing; the wheel presses it and it
    sinks, then fires the calls the map wires to it (`Switch.actionSwitch`).
    The lamp on its post beside it turns from red to green once pressed."""
    t = Tree("FloorSwitch")
    r = t.root
    comp(r, "BoxCollider2D", size=[5, 0.6], offset=[0, 0.3], friction=0.8)
    comp(r, "Switch", clip="switch")
    picture(r, [poly([(-3.6, 0), (3.6, 0), (3.0, 0.7), (-3.0, 0.7)], BLACK)] +
            stripes(5.6, 0.4, 0.35, YELLOW, BLACK, 7) +
            [rect((0, 0.95), (3.8, 0.5), STEEL_DARK),
             poly([(-1.9, 1.1), (1.9, 1.1), (1.5, 1.9), (-1.5, 1.9)], RED),
             rect((0, 1.95), (3.0, 0.35), RED), rect((-0.3, 1.85), (1.8, 0.18), "#f49a90")], order=1)
    lamp = t.child(r, "Lamp", (5.2, 0))
    lamp.setdefault("components", []).append(props.state_lamp(r["id"]))
    return t.root


def trap_plate():
    """The hidden plate of a trap switch: a faint seam in the road. Anything
    that crosses it springs the trap the map names (`TrapSwitch.animator`)
    two seconds later."""
    t = Tree("TrapPlate")
    r = t.root
    comp(r, "BoxCollider2D", size=[6, 12], offset=[0, 6], isTrigger=True)
    comp(r, "TrapSwitch", box=r["id"], clip="switch")
    picture(r, [rect((0, 0.08), (6, 0.16), "#4a3b30"), rect((-3, 0.1), (0.15, 0.3), "#4a3b30"),
                rect((3, 0.1), (0.15, 0.3), "#4a3b30")])
    return t.root


def deck(node, length, toward):
    """Planks and rails of a bridge half that reaches `toward` (+1 right)."""
    x0 = 0 if toward > 0 else -length
    planks = rect((x0 + 0.75, -0.5), (1.3, 1.0), WOOD, repeat=int(length / 1.5), step=(1.5, 0))
    picture(node, [rect((x0 + length / 2, -0.5), (length, 1.0), WOOD_DARK), planks,
                   rect((x0 + length / 2, -1.1), (length, 0.3), STEEL_DARK)])


def collapse_bridge():
    """A plank bridge of two halves that drop open like trapdoors when the
    bridge collapses (`Bridge.Collapse`, state "BridgeCollapse")."""
    t = Tree("CollapseBridge")
    r = t.root
    half = 12
    halves = []
    for name, x, toward in (("Left", -half, 1), ("Right", half, -1)):
        h = t.child(r, name, (x, 0))
        comp(h, "Rigidbody2D", bodyType="Kinematic")
        comp(h, "BoxCollider2D", size=[half, 1], offset=[toward * half / 2, -0.5], friction=0.8)
        comp(h, "Ground")
        deck(h, half, toward)
        halves.append(h)
    comp(r, "Animator", enabled=False, updateMode="AnimatePhysics", clips=[
        clip("BridgeCollapse", [curve("rotation", [(0, 0), (0.15, -8), (0.7, -85)], "Left"),
                                curve("rotation", [(0, 0), (0.15, 8), (0.7, 85)], "Right")])])
    comp(r, "Bridge", animator=r["id"], clip="crack")
    picture(r, [rect((-half, -1.5), (1.2, 3), STEEL), rect((half, -1.5), (1.2, 3), STEEL)], order=2)
    return t.root


def draw_bridge():
    """A drawbridge standing up at the edge of a gap; when it collapses
    (`Bridge.Collapse`, state "BridgeCollapse") it falls across the gap and
    becomes the road."""
    t = Tree("DrawBridge")
    r = t.root
    length = 22
    d = t.child(r, "Deck", (0, 0), rotation=88)
    comp(d, "Rigidbody2D", bodyType="Kinematic")
    comp(d, "BoxCollider2D", size=[length, 1], offset=[length / 2, -0.5], friction=0.8)
    comp(d, "Ground")
    deck(d, length, 1)
    comp(r, "Animator", enabled=False, updateMode="AnimatePhysics", clips=[
        clip("BridgeCollapse", [curve("rotation", [(0, 88), (1.5, 0)], "Deck", "linear")])])
    comp(r, "Bridge", animator=r["id"], clip="land")
    picture(r, [rect((-0.6, -2), (1.4, 4), STEEL), circle((0, 0), 0.7, STEEL_DARK)], order=2)
    return t.root


def ball_switch():
    """A light ball swinging on a long chain from its pivot over the road,
    down to head height at the bottom of its swing and clear of the rider at
    either end; the first thing that hits it collapses the bridge the map
    names (`BridgeSwitch.bridge`) and the ball is gone."""
    t = Tree("BallSwitch")
    r = t.root
    chain = 12
    comp(r, "Rigidbody2D", bodyType="Kinematic", mass=0.01)
    comp(r, "CircleCollider2D", radius=1.5, offset=[0, -chain])
    comp(r, "Animator", updateMode="AnimatePhysics",
         clips=[clip("Swing", [curve("rotation", [(0, -50), (1.0, 50), (2.0, -50)])], loop=True)])
    comp(r, "BridgeSwitch", sfxBallSwing="whoosh")
    # A target to hit: red and white rings on a chain from a gantry over the road.
    picture(r, [line([(0, 0), (0, -chain + 1.4)], 0.3, STEEL_DARK),
                rect((0, -0.7), (0.55, 0.3), STEEL, repeat=int(chain / 1.4), step=(0, -1.4)),
                circle((0, -chain), 1.75, STEEL_DARK), circle((0, -chain), 1.5, RED),
                circle((0, -chain), 1.05, WHITE), circle((0, -chain), 0.6, RED),
                circle((0, 0), 0.7, STEEL_DARK), circle((0, 0), 0.3, STEEL)], order=1)
    r["components"].append(props.gantry(spread=27, frm=(0, 0.6)))
    return t.root


# --- Part: lifts, pulley, see-saw ----------------------------------------

def platform_picture(node, width, color):
    return picture(node, stripes(width, 1.0, -0.5, color, BLACK, int(width / 2)) +
                   [rect((0, -1.15), (width - 1, 0.3), STEEL_DARK)])


def lift():
    """A lift that sets off when the wheel rolls on: by default its platform
    rises 20 units in 3 seconds and stays up (override `Animator.clips` for
    another ride), humming while it runs."""
    t = Tree("Lift")
    r = t.root
    width = 12
    platform = t.child(r, "Platform", (0, 0))
    comp(r, "AudioSource", clip="engine", loop=True)
    comp(r, "AudioSourceEventControl")
    comp(r, "Animator", enabled=False, updateMode="AnimatePhysics",
         clips=[clip("Ride", [curve("y", [(0, 0), (3, 20)], "Platform")])])
    comp(platform, "Rigidbody2D", bodyType="Kinematic")
    comp(platform, "BoxCollider2D", size=[width, 1], offset=[0, -0.5], friction=0.9)
    comp(platform, "Ground")
    comp(platform, "Elevetor", animator=r["id"], audioSource=r["id"])
    platform_picture(platform, width, YELLOW)
    # A ram under the platform that grows as it rises.
    platform["components"].append(props.mount(frm=(0, -1.3), width=1.4, foot=4.0))
    return t.root


def shuttle():
    """A platform that shuttles on its own between its start and `End`
    (30 units to the right unless the map moves `ElevetorFixed.endPos`)."""
    t = Tree("Shuttle")
    r = t.root
    width = 12
    start = t.child(r, "Start", (0, 0))
    end = t.child(r, "End", (30, 0))
    comp(r, "Rigidbody2D", bodyType="Kinematic")
    comp(r, "BoxCollider2D", size=[width, 1], offset=[0, -0.5], friction=0.9)
    comp(r, "Ground")
    comp(r, "ElevetorFixed", rb=r["id"], startPos=start["id"], endPos=end["id"])
    platform_picture(r, width, "#4aa3df")
    r["components"].append(props.mount(frm=(0, -1.3), width=1.0, foot=3.0))
    return t.root


def pulley_lift():
    """A platform hanging from a pulley wheel 24 units above it. Driving into
    the pulley's zone over the platform starts its state (`Pulley.StateName`:
    "Down" by default, 16 units down in 2.5 s; "Up", 16 up; override
    `Animator.clips` for another ride). The rope's ends follow the platform
    (`LineControl`)."""
    t = Tree("PulleyLift")
    r = t.root
    width, hang, travel = 12, 24, 16
    picture(r, [rect((0, hang + 2.5), (width + 3, 1), STEEL_DARK), ring((0, hang), 1.6, 0.5, STEEL),
                line([(0, hang), (0, hang + 2.5)], 0.5, STEEL_DARK),
                circle((0, hang), 0.5, STEEL_DARK)], order=1)
    r["components"].append(props.gantry(spread=width + 2, frm=(0, hang + 2.5)))
    anchor = t.child(r, "Anchor", (0, 0))
    platform = t.child(r, "Platform", (0, 0))
    comp(platform, "Rigidbody2D", bodyType="Kinematic")
    comp(platform, "BoxCollider2D", size=[width, 1], offset=[0, -0.5], friction=0.9)
    comp(platform, "Ground")
    platform_picture(platform, width, "#8bc34a")
    comp(r, "BoxCollider2D", size=[width - 4, 4], offset=[0, 3], isTrigger=True)
    comp(r, "Animator", enabled=False, updateMode="AnimatePhysics", clips=[
        clip("Down", [curve("y", [(0, 0), (2.5, -travel)], "Platform")]),
        clip("Up", [curve("y", [(0, 0), (2.5, travel)], "Platform")])])
    comp(r, "Pulley", anim=r["id"], StateName="Down", clip="winch")
    w = width / 2 - 0.5
    comp(r, "LineRenderer", useWorldSpace=False, width=0.25, color="#3b2f25",
         positions=[[-w, 0], [-1.6, hang], [0, hang + 1.6], [1.6, hang], [w, 0]])
    comp(r, "LineControl", Parent=platform["id"], Wheel=anchor["id"], lineRenderer=r["id"])
    return t.root


def see_saw():
    """A long board on a pivot, its left end resting on the ground; it tips
    as the rider passes the middle and knocks when an end hits the ground."""
    import math
    t = Tree("SeeSawBoard")
    r = t.root
    length, tilt = 26, 12
    height = length / 2 * math.sin(math.radians(tilt)) + 0.4
    picture(r, [poly([(-2, 0), (2, 0), (0, height)], STEEL_DARK)], order=2)
    board = t.child(r, "Board", (0, round(height, 3)), rotation=tilt)
    comp(board, "Rigidbody2D", mass=2, angularDrag=0.5)
    comp(board, "BoxCollider2D", size=[length, 0.8], friction=0.9)
    # Limits count from the rest pose: from resting left (+tilt) to resting right.
    comp(board, "HingeJoint2D", anchor=[0, 0], useLimits=True, lowerAngle=-2 * tilt, upperAngle=0)
    comp(board, "Ground")
    comp(board, "SeeSaw", clip="land")
    picture(board, [rect((0, 0), (length, 0.8), WOOD), rect((0, 0), (length - 0.6, 0.3), WOOD_DARK),
                    circle((0, 0), 0.45, STEEL)])
    return t.root


def rope_bridge():
    """A plank bridge over a gap that holds only so long: after 3 seconds
    with the vehicle on it (counted only while it is on) the planks let go;
    a warning sign pulses for the last 1.5 seconds (`JoinLine`)."""
    t = Tree("RopeBridge")
    r = t.root
    length, planks = 24, 6
    comp(r, "BoxCollider2D", size=[length, 8], offset=[length / 2, 4], isTrigger=True)
    step = length / planks
    held = []
    for i in range(planks):
        p = t.child(r, "Plank%d" % (i + 1), (step * i + step / 2, -0.5))
        comp(p, "Rigidbody2D", mass=1)
        comp(p, "BoxCollider2D", size=[step - 0.15, 1], friction=0.9)
        comp(p, "Ground")
        comp(p, "FixedJoint2D")
        picture(p, [rect((0, 0), (step - 0.15, 1), WOOD), rect((0, 0.25), (step - 0.6, 0.2), WOOD_DARK)])
        held.append(p["id"])
    # The sign stands on a post on the near rim, where the rider sees it coming.
    sign = t.child(r, "Sign", (-3, 7.5), active=False)
    board = t.child(sign, "Board", (0, 0))
    icon = t.child(sign, "Icon", (0, 0))
    picture(board, [poly([(-2.2, -1.6), (2.2, -1.6), (0, 2.2)], YELLOW),
                    line([(-2.2, -1.6), (2.2, -1.6), (0, 2.2), (-2.2, -1.6)], 0.25, BLACK)], order=6)
    picture(icon, [rect((0, 0.35), (0.45, 1.7), BLACK), circle((0, -0.95), 0.3, BLACK)], order=7)
    comp(sign, "WarningSign", SignBoard=board["id"], Icon=icon["id"])
    sign["components"].append(props.mount(frm=(0, -1.6), foot=1.6, order=5))
    comp(r, "JoinLine", fixedJoin2d=held, WarningSign=sign["id"], timeWarning=1.5)
    post = [rect((-0.4, 2), (0.8, 6), WOOD_DARK), rect((length + 0.4, 2), (0.8, 6), WOOD_DARK)]
    picture(r, post + [line([(-0.4, 4.6), (length / 2, 3.2), (length + 0.4, 4.6)], 0.2, "#3b2f25")],
            order=1)
    return t.root


# --- Part: gate ----------------------------------------------------------

def gate():
    """A gate over the road that drops shut behind the vehicle once it has
    passed (`LockK`, state "K"): the way back is closed. Open, its striped
    bar waits inside the housing on top of the frame."""
    t = Tree("Gate")
    r = t.root
    height = 16
    comp(r, "BoxCollider2D", size=[2, height], offset=[0, height / 2], isTrigger=True)
    bar = t.child(r, "Bar", (0, height))
    comp(r, "Animator", enabled=False, clips=[clip("K", [curve("y", [(0, height), (0.35, 0)], "Bar",
                                                                  "linear")])])
    comp(r, "LockK", animator=r["id"], collider2D=r["id"])
    top = 2 * height + 1
    picture(r, [rect((-1.8, top / 2), (0.8, top), STEEL_DARK), rect((1.8, top / 2), (0.8, top), STEEL_DARK),
                rect((-1.8, 0.4), (1.8, 0.8), "#2e3136"), rect((1.8, 0.4), (1.8, 0.8), "#2e3136")], order=1)
    # The housing hides the raised bar; drawn over it.
    housing = t.child(r, "Housing", (0, 0))
    picture(housing, [rect((0, height + 1 + height / 2), (4.6, height + 0.4), STEEL_DARK),
                      rect((0, height + 1 + height / 2), (3.6, height - 0.6), "#59636b")] +
            stripes(4.6, 1.0, height + 1.2, YELLOW, BLACK, 4), order=3)
    picture(bar, stripes(2.4, 1.0, 0.5, RED, WHITE, 2) +
            [rect((0, height / 2), (1.6, height), "#b0b8c0"),
             rect((0, 2.6), (1.6, 1.3), RED, repeat=6, step=(0, 2.6))])
    return t.root


TEMPLATES = [finish_line, swing_panel, bonus_coin, big_bonus_coin, floor_switch, trap_plate, collapse_bridge,
             draw_bridge, ball_switch, lift, shuttle, pulley_lift, see_saw, rope_bridge, gate]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for make in TEMPLATES:
        tree = make()
        with open(OUT / (tree["name"] + ".json"), "w") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
