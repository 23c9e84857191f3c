#!/usr/bin/env python3
"""Writes the hazard templates (assets/templates/*.json) from the descriptions
below: physics bodies, triggers, animations, sounds and vector pictures. Change
this script, run it, and commit both.

Sizes are in world units at the rider's scale (a seated rider is 11 units
tall, its thighs and stomach ride 4 to 7 units above the ground, its head
about 9). Templates that stand on the ground have their origin on the ground
surface. Each template is named apart from its component (`Spikes` holds a
`SpikeTrap`), because a map object whose class names a component gets the bare
component, not the template. A map tunes a part of a template with a path
property, such as `Ball/timeDelay` on a WreckingBall or `Blade/SpeedLerp` on a
KnifeTrap."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import props  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "templates")

STEEL_LIGHT = "#dfe4e8"
STEEL = "#a9b1b8"
STEEL_SHADE = "#6f7880"
STEEL_DARK = "#434a51"
IRON = "#2e3136"
WOOD = "#9a6a3a"
WOOD_DARK = "#5e3d1e"
RED = "#d8342c"
RED_DARK = "#7d1a15"
YELLOW = "#f4c430"
BLACK = "#1d1d1f"
WHITE = "#ffffff"
FLAME = "#ff8a1f"
FLAME_CORE = "#ffe766"


# --- shapes -------------------------------------------------------------

def shape(kind, color, repeat=1, step=None, **keys):
    s = {"shape": kind, "color": color}
    s.update({k: v for k, v in keys.items() if v is not None})
    if repeat > 1:
        s["repeat"] = repeat
        s["step"] = step
    return s


def poly(points, color, **kw):
    return shape("poly", color, points=[list(p) for p in points], **kw)


def rect(center, size, color, angle=None, **kw):
    return shape("rect", color, center=list(center), size=list(size), angle=angle, **kw)


def circle(center, radius, color, **kw):
    return shape("circle", color, center=list(center), radius=radius, **kw)


def ring(center, radius, width, color, **kw):
    return shape("ring", color, center=list(center), radius=radius, width=width, **kw)


def line(points, width, color, **kw):
    return shape("line", color, points=[list(p) for p in points], width=width, **kw)


def scaled(shapes, k):
    """The same picture `k` times as large."""
    out = []
    for s in shapes:
        s = dict(s)
        for key in ("center", "size", "step"):
            if key in s:
                s[key] = [round(v * k, 3) for v in s[key]]
        if "points" in s:
            s["points"] = [[round(x * k, 3), round(y * k, 3)] for x, y in s["points"]]
        for key in ("radius", "width"):
            if key in s:
                s[key] = round(s[key] * k, 3)
        out.append(s)
    return out


def regular(n, radius, center=(0, 0), start=0.0):
    return [(round(center[0] + radius * math.cos(start + 2 * math.pi * i / n), 3),
             round(center[1] + radius * math.sin(start + 2 * math.pi * i / n), 3))
            for i in range(n)]


# --- objects ------------------------------------------------------------

class Template:
    """Hands out object ids and builds the nested object JSON."""

    def __init__(self):
        self.next_id = 1

    def obj(self, name, components=(), children=(), **pose):
        o = {"name": name, "id": self.next_id}
        self.next_id += 1
        o.update({k: v for k, v in pose.items() if v is not None})
        o["components"] = list(components)
        if children:
            o["children"] = list(children)
        return o


def comp(kind, **fields):
    return {"type": kind, "fields": fields}


def sprite(shapes, order=0, enabled=None):
    fields = {"shapes": shapes, "sortingOrder": order}
    if enabled is not None:
        fields["enabled"] = enabled
    return comp("SpriteRenderer", **fields)


def trigger_box(size, offset):
    return comp("BoxCollider2D", isTrigger=True, size=list(size), offset=list(offset))


def clip(name, curves, loop=False):
    return {"name": name, "loop": loop, "curves": curves}


def curve(path, prop, keys, interpolation="linear"):
    return {"path": path, "property": prop, "interpolation": interpolation,
            "keys": [list(k) for k in keys]}


def blast(t, name="Blast", at=(0, 0), count=60):
    """An explosion that reads on a phone: a white-hot flash that swells and
    fades, fire that cools into smoke, and dark debris thrown out and falling
    (the hazard plays every particle system under the blast)."""
    flash = t.obj("Flash", components=[comp(
        "ParticleSystem", count=6, lifetime=0.3, minSpeed=0, maxSpeed=3, spread=360,
        gravity=[0, 0], startSize=9, endSize=16, startColor="#fffff2c0",
        endColor="#00ffb040", sortingOrder=62)])
    debris = t.obj("Debris", components=[comp(
        "ParticleSystem", count=24, lifetime=1.1, minSpeed=10, maxSpeed=26, angle=90, spread=160,
        gravity=[0, -40], startSize=0.9, endSize=0.6, startColor="#2a2420",
        endColor="#802a2420", sortingOrder=61)])
    return t.obj(name, position=list(at), components=[comp(
        "ParticleSystem", count=count, lifetime=0.9, minSpeed=6, maxSpeed=22, spread=360,
        gravity=[0, -6], startSize=3.2, endSize=0.6, startColor="#ffd34d",
        endColor="#00404040", sortingOrder=60)], children=[flash, debris])


# --- pictures -----------------------------------------------------------

def spike_row(count, base_y, tip_y, left, width=1.0):
    """Two-tone steel spikes side by side, pointing up (or down when the tip is
    lower), each edged in dark iron."""
    half = width / 2
    tip = tip_y
    glint = tip_y - (tip_y - base_y) * 0.18
    step = [width, 0]
    # A dark edge round each spike, so pale steel reads on snow and sky alike.
    edge = 0.28 if tip_y > base_y else -0.28
    shapes = [
        poly([(left - 0.07, base_y), (left + width + 0.07, base_y), (left + half, tip + edge)],
             IRON, repeat=count, step=step),
        poly([(left, base_y), (left + half, base_y), (left + half, tip)], STEEL_LIGHT,
             repeat=count, step=step),
        poly([(left + half, base_y), (left + width, base_y), (left + half, tip)], STEEL_SHADE,
             repeat=count, step=step),
        poly([(left + half - 0.09, glint), (left + half, glint), (left + half, tip)], WHITE,
             repeat=count, step=step),
    ]
    return shapes


def spike_plate(width, count):
    left = -width / 2
    return [rect((0, 0.35), (width, 0.7), STEEL_DARK),
            rect((0, 0.62), (width, 0.16), STEEL),
            circle((left + 0.6, 0.33), 0.13, STEEL_LIGHT, repeat=count // 2,
                   step=[(width - 1.2) / max(count // 2 - 1, 1), 0])]


SPIKES_TIP = 5.2  # reaches the thighs and stomach of a rider riding over


def spikes_body(t, name, position=None, order=5):
    """A row of eight spikes on a plate: the SpikeTrap and its trigger."""
    shapes = spike_plate(8, 8) + spike_row(8, 0.7, SPIKES_TIP, -4)
    return t.obj(name, position=position, components=[
        comp("SpikeTrap", _sfxSpikeHit="spike_hit", _sfxSpikeGrunt="grunt"),
        trigger_box((7.6, 4.4), (0, 2.5)),
        sprite(shapes, order)])


def spikes():
    t = Template()
    return spikes_body(t, "Spikes")


def warning_strip(width, height, y=None):
    """Yellow and black bars on the road, where something comes out or down
    (a trap the rider should see before it moves)."""
    y = height / 2 if y is None else y
    bars = int(width)
    return [rect((0, y), (width, height), BLACK),
            rect((-width / 2 + 0.5, y), (0.5, height), YELLOW, repeat=bars, step=[1, 0])]


def spikes_hidden():
    """Spikes sunk under the ground until something plays "SpikeTrap" (a trap
    switch): they shoot up in an eighth of a second out of a striped slot."""
    t = Template()
    sunk = -SPIKES_TIP - 0.4
    root = t.obj("SpikesHidden")
    inner = spikes_body(t, "Spikes", position=[0, sunk], order=-20)
    root["components"] = [
        comp("Animator", enabled=False, defaultState="SpikeTrap", clips=[clip("SpikeTrap", [
            curve("Spikes", "y", [(0, sunk), (0.12, 0.25), (0.2, 0)])])]),
        sprite(warning_strip(8.4, 0.24) +
               [rect((-3.5, 0.16), (0.5, 0.1), BLACK, repeat=8, step=[1, 0])], -5)]
    root["children"] = [inner]
    return root


def moving_spikes():
    """A spiked crusher in a gantry that starts pounding when the rider comes
    near and freezes once the run is over; it draws back before each pound,
    over a striped landing strip."""
    t = Template()
    top, low = 20.0, 5.4  # the block's height: tips at 15.4 (clear) and 0.8 (deadly)
    root = t.obj("MovingSpikes")
    gantry = t.obj("Gantry", components=[sprite([
        rect((-5, 12.5), (1, 25), STEEL_DARK), rect((5, 12.5), (1, 25), STEEL_DARK),
        rect((-5.25, 12.5), (0.3, 25), STEEL_SHADE), rect((4.75, 12.5), (0.3, 25), STEEL_SHADE),
        rect((0, 25.3), (11.6, 1.4), STEEL_DARK), rect((0, 25.7), (11.6, 0.35), STEEL),
        line([(-4.5, 24.6), (4.5, 15.6)], 0.18, STEEL_SHADE),
        line([(4.5, 24.6), (-4.5, 15.6)], 0.18, STEEL_SHADE),
        rect((-5, 0.3), (2, 0.6), IRON), rect((5, 0.3), (2, 0.6), IRON)]
        # Where the crusher lands, marked on the road before it comes down.
        + warning_strip(8.4, 0.5), -2)])
    crusher = t.obj("Crusher", position=[0, top], components=[
        comp("SpikeTrap", _sfxSpikeHit="spike_hit", _sfxSpikeGrunt="grunt"),
        trigger_box((7.6, 4.2), (0, -2.4)),
        sprite([rect((0, 0.9), (8.4, 1.8), IRON), rect((0, 1.55), (8.4, 0.3), STEEL_SHADE),
                rect((0, 4.5), (0.8, 5.4), STEEL), rect((-0.2, 4.5), (0.2, 5.4), STEEL_LIGHT)]
               + spike_row(8, 0, -4.6, -4), 4)])
    root["components"] = [
        comp("MoveableSpikeTrap", animator=root["id"]),
        trigger_box((44, 14), (-16, 7)),
        comp("Animator", enabled=False, defaultState="Pound", clips=[clip("Pound", [
            # It draws back before each pound: the wind-up the rider sees coming.
            curve("Crusher", "y", [(0, top), (0.3, low), (0.8, low), (1.7, top), (1.95, top),
                                   (2.15, top + 1.4), (2.3, top)])],
            loop=True)])]
    root["children"] = [gantry, crusher]
    return root


def knife():
    """A heavy cleaver sliding up and down a rail; it breaks what it strikes."""
    t = Template()
    root = t.obj("KnifeTrap", components=[sprite([
        rect((-2.9, 14), (0.6, 28), STEEL_DARK), rect((2.9, 14), (0.6, 28), STEEL_DARK),
        rect((0, 28.4), (7.4, 1.6), IRON), rect((0, 28.9), (7.4, 0.3), STEEL_SHADE),
        rect((0, 0.25), (7.4, 0.5), IRON)], -2)])
    blade_outline = [(-2.2, 3.0), (2.2, 3.0), (2.2, -3.2), (-2.2, -4.6)]
    blade = t.obj("Blade", position=[0, 22], components=[
        comp("Knife", StartPost=[0, 22], EndPost=[0, 6.2], SpeedLerp=1.0),
        comp("Rigidbody2D", bodyType="Kinematic", mass=20, useAutoMass=False),
        comp("PolygonCollider2D", points=[list(p) for p in blade_outline]),
        sprite([
            rect((0, 4.2), (1.6, 2.4), WOOD), rect((-0.45, 4.2), (0.35, 2.4), WOOD_DARK),
            poly(blade_outline, STEEL),
            poly([(-2.2, 3.0), (2.2, 3.0), (2.2, 1.9), (-2.2, 1.9)], STEEL_SHADE),
            poly([(2.2, -2.4), (2.2, -3.2), (-2.2, -4.6), (-2.2, -3.8)], STEEL_LIGHT),
            line([(2.2, -3.2), (-2.2, -4.6)], 0.1, WHITE),
            circle((1.3, 1.2), 0.35, STEEL_DARK)], 3)])
    root["children"] = [blade]
    return root


def crossbow():
    """A wall-mounted crossbow aimed down and to the left; a body part in its
    zone (down-left of it) sets it shooting."""
    t = Template()
    aim = -135  # degrees: the bolts fly down and to the left
    root = t.obj("CrossBowTrap")
    bracket = t.obj("Bracket", components=[sprite([
        rect((1.2, 1.2), (2.6, 2.6), IRON), rect((1.2, 1.2), (1.6, 1.6), STEEL_DARK),
        circle((1.2, 1.2), 0.35, STEEL)], 1), props.mount(frm=(1.2, 0), width=0.9)])
    bow = t.obj("Bow", rotation=aim, components=[sprite([
        rect((-0.6, 0), (5.2, 0.8), WOOD), rect((-0.6, 0.22), (5.2, 0.2), WOOD_DARK),
        rect((-3.0, -0.35), (1.2, 1.4), WOOD_DARK),
        line([(1.2, 2.7), (1.9, 1.5), (2.15, 0), (1.9, -1.5), (1.2, -2.7)], 0.38, STEEL_DARK),
        line([(1.2, 2.7), (0.1, 0), (1.2, -2.7)], 0.09, "#e9e2cf"),
        rect((0.9, 0), (3.4, 0.14), "#c9a46a"),
        poly([(2.6, -0.28), (3.2, 0), (2.6, 0.28)], STEEL_LIGHT)], 2)])
    tip = (round(3.2 * math.cos(math.radians(aim)), 3), round(3.2 * math.sin(math.radians(aim)), 3))
    muzzle = t.obj("launchPoint", position=list(tip), rotation=aim)
    arrow = t.obj("Arrow", active=False, components=[
        comp("Rigidbody2D", mass=0.2, gravityScale=0.3, bullet=True),
        comp("BoxCollider2D", size=[2.6, 0.25]),
        comp("Arrow", clip="arrow_hit", F=20),
        sprite([rect((0, 0), (2.6, 0.14), "#c9a46a"),
                poly([(1.2, -0.3), (1.9, 0), (1.2, 0.3)], STEEL),
                poly([(-1.3, 0.05), (-0.6, 0.05), (-1.0, 0.38), (-1.5, 0.38)], RED),
                poly([(-1.3, -0.05), (-0.6, -0.05), (-1.0, -0.38), (-1.5, -0.38)], RED_DARK)], 6)])
    arrow["components"][2]["fields"]["rb"] = arrow["id"]
    root["components"] = [
        comp("CrossBow", arrow=arrow["id"], launchPoint=muzzle["id"], sfxShoot="crossbow_shot"),
        trigger_box((30, 14), (-24, -18))]
    root["children"] = [bracket, bow, muzzle, arrow]
    return root


def rocket():
    """A launcher whose rocket fires once at the first body part in range."""
    t = Template()
    root = t.obj("RocketTrap", components=[sprite([
        line([(-2.2, 0), (0, 3.2)], 0.4, STEEL_DARK), line([(2.2, 0), (0, 3.2)], 0.4, STEEL_DARK),
        line([(0, 0), (0, 3.2)], 0.4, STEEL_SHADE),
        rect((0.4, 4.0), (6.4, 2.0), "#4d5a3c"), rect((0.4, 4.6), (6.4, 0.4), "#6b7a55"),
        rect((-2.9, 4.0), (0.5, 2.3), IRON), rect((3.7, 4.0), (0.5, 2.3), IRON),
        circle((-2.65, 4.0), 0.75, "#1a1c1f"),
        poly([(-3.3, 4.5), (-3.3, 3.5), (-4.0, 4.0)], RED),
        rect((1.6, 2.2), (1.8, 1.2), STEEL_DARK), circle((1.2, 2.2), 0.2, RED),
        circle((2.0, 2.2), 0.2, "#3ddc5a")], 1), props.mount(foot=5.0, width=1.0)])
    picture = t.obj("Picture", components=[sprite([
        poly([(1.6, -0.32), (3.6, 0), (1.6, 0.32)], FLAME),
        poly([(1.6, -0.18), (2.6, 0), (1.6, 0.18)], FLAME_CORE),
        rect((0, 0), (3.2, 0.9), "#f2f2f2"), rect((0, -0.25), (3.2, 0.3), "#c9ccd0"),
        poly([(-1.6, -0.45), (-2.6, 0), (-1.6, 0.45)], RED),
        poly([(1.0, 0.45), (1.7, 0.45), (1.9, 1.1)], RED_DARK),
        poly([(1.0, -0.45), (1.7, -0.45), (1.9, -1.1)], RED_DARK),
        rect((-0.8, 0), (0.3, 0.9), RED), circle((0.2, 0.08), 0.2, "#6fb7e8")], 8, enabled=False)])
    flyer = t.obj("Rocket", position=[0, 4], components=[
        comp("Rocket", SpriteRenderer=picture["id"], clip="rocket"),
        comp("CircleCollider2D", isTrigger=True, radius=9)], children=[picture])
    root["children"] = [flyer]
    return root


BOMB_SCALE = 1.5  # about as wide as the rider's wheel


def bomb():
    """A round bomb with a lit fuse and a blinking lamp; the rider's touch sets it off."""
    t = Template()
    k = BOMB_SCALE
    root = t.obj("Bomb")
    shell = t.obj("Shell", components=[sprite(scaled([
        circle((0, 1.6), 1.6, "#26272b"), circle((-0.5, 2.15), 0.55, "#47494f"),
        circle((-0.7, 2.4), 0.2, "#8a8d94"), rect((0, 3.3), (0.9, 0.5), STEEL_SHADE),
        line([(0, 3.5), (0.25, 4.05), (0.75, 4.3)], 0.13, "#c8b48a"),
        circle((0.8, 4.32), 0.22, FLAME), circle((0.8, 4.32), 0.1, FLAME_CORE)], k), 3)])
    lamp = t.obj("Lamp", components=[sprite(scaled([
        circle((0.75, 1.15), 0.32, WHITE), ring((0.75, 1.15), 0.32, 0.08, "#111111")], k), 4)])
    fx = blast(t, at=(0, 1.6 * k))
    root["components"] = [
        comp("Bom", Light=lamp["id"], cOn="#ff3b30", cOff="#5a1410", sprite=[shell["id"], lamp["id"]],
             box=root["id"], par=fx["id"], Sfx_Explose="explosion", Sfx_Fuse="fuse"),
        comp("BoxCollider2D", size=[3.2 * k, 3.2 * k], offset=[0, 1.6 * k])]
    root["children"] = [shell, lamp, fx]
    return root


DRONE_SCALE = 1.3


def drone():
    """A hovering drone that homes on the rider's head and blows it off. Static
    by default; a map gives StartPost and EndPost (in the map's units) and
    clears IsStaticBomb to make it patrol."""
    t = Template()
    root = t.obj("DroneTrap")
    rotor = "#b0c7ced6"  # Tiled order: alpha first
    picture = t.obj("Picture", components=[
        sprite(scaled([
            line([(-1.3, 0.2), (-2.6, 0.95)], 0.22, STEEL_DARK),
            line([(1.3, 0.2), (2.6, 0.95)], 0.22, STEEL_DARK),
            rect((-2.6, 1.15), (0.3, 0.4), IRON), rect((2.6, 1.15), (0.3, 0.4), IRON),
            rect((-2.6, 1.4), (2.6, 0.2), rotor), rect((2.6, 1.4), (2.6, 0.2), rotor),
            line([(-0.9, -0.5), (-1.2, -1.1), (-0.3, -1.1)], 0.12, STEEL_DARK),
            line([(0.9, -0.5), (1.2, -1.1), (0.3, -1.1)], 0.12, STEEL_DARK),
            rect((0, 0), (2.6, 1.1), "#3b3f45"), circle((-1.3, 0), 0.55, "#3b3f45"),
            circle((1.3, 0), 0.55, "#3b3f45"), circle((0, 0.5), 0.75, "#5b6168"),
            circle((-0.25, 0.75), 0.22, "#8d949c"), circle((0, -0.15), 0.27, RED),
            circle((0.07, -0.08), 0.09, "#ffb3ad")], DRONE_SCALE), 7),
        comp("Animator", defaultState="Hover", clips=[clip("Hover", [
            curve("", "y", [(0, 0), (0.4, 0.2), (0.8, 0)], "smooth")], loop=True)])])
    fx = blast(t)
    root["components"] = [
        comp("Drone", IsStaticBomb=True, sfxMoveTarget="drone", sfxExplode="explosion", par=fx["id"],
             spriteRenderer=picture["id"], rb=root["id"]),
        comp("CircleCollider2D", isTrigger=True, radius=3 * DRONE_SCALE),
        # It flies by its body, so Box2D sees it move rather than teleport.
        comp("Rigidbody2D", bodyType="Kinematic")]
    root["children"] = [picture, fx]
    return root


def warning_sign():
    """A yellow warning triangle on a post, pulsing."""
    t = Template()
    root = t.obj("Warning")
    post = t.obj("Post", components=[sprite([rect((0, 2.8), (0.35, 5.6), "#6d6f73"),
                                             rect((0, 0.15), (1.2, 0.3), IRON)], 1)])
    board = t.obj("Board", position=[0, 7.2], components=[sprite([
        poly([(-2.4, -1.8), (2.4, -1.8), (0, 2.3)], BLACK),
        poly([(-1.9, -1.5), (1.9, -1.5), (0, 1.75)], YELLOW)], 2)])
    icon = t.obj("Icon", position=[0, 7.2], components=[sprite([
        rect((0, 0.15), (0.36, 1.5), BLACK), circle((0, -0.95), 0.23, BLACK)], 3)])
    root["components"] = [comp("WarningSign", SignBoard=board["id"], Icon=icon["id"])]
    root["children"] = [post, board, icon]
    return root


def wrecking_ball():
    """An iron ball on a chain under a beam. A body part under it starts its
    fuse; it drops and stays where it lands. Place the beam 36 units over the
    ground: the ball hangs 19 up and senses the whole way down."""
    t = Template()
    chain = 14.0
    root = t.obj("WreckingBall", components=[sprite([
        rect((0, 0.6), (8, 1.2), STEEL_DARK), rect((0, 1.05), (8, 0.3), STEEL),
        circle((-3.3, 0.6), 0.14, STEEL_LIGHT, repeat=4, step=[2.2, 0]),
        circle((0, 0), 0.6, IRON), circle((0, 0), 0.25, STEEL)], 1),
        props.gantry(spread=7.4, frm=(0, 0.6))])
    rope = t.obj("Rope", components=[sprite([
        ring((0, -0.7), 0.36, 0.13, STEEL_SHADE, repeat=int(chain / 0.7), step=[0, -0.7])], 0)])
    ball_outline = regular(12, 3.0, start=math.pi / 12)
    ball = t.obj("Ball", position=[0, -chain - 3], components=[
        comp("Rigidbody2D", bodyType="Kinematic", mass=30, useAutoMass=False),
        comp("PolygonCollider2D", enabled=False, points=[list(p) for p in ball_outline]),
        trigger_box((10, 16), (0, -11)),
        sprite([ring((0, 3.25), 0.5, 0.22, STEEL_DARK), circle((0, 0), 3.0, "#2f3136"),
                circle((-0.6, 0.6), 2.2, "#3e4146"), circle((-1.2, 1.3), 0.6, "#80858c")], 5)])
    ball["components"].insert(0, comp(
        "Wrecking", polygon=ball["id"], rb=ball["id"], box=ball["id"], MetaBall="metal_thud",
        goRope=rope["id"], timeDelay=3.0))
    root["children"] = [rope, ball]
    return root


def knockback():
    """A big fan on a stand that blasts whatever part of the rider enters its
    zone to the right."""
    t = Template()
    root = t.obj("KnockbackFan")
    hub = (-5.0, 6.0)
    blades = [poly([(hub[0], hub[1]), (hub[0] + 2.7 * math.cos(a - 0.35), hub[1] + 2.7 * math.sin(a - 0.35)),
                    (hub[0] + 2.7 * math.cos(a + 0.25), hub[1] + 2.7 * math.sin(a + 0.25))],
                   STEEL_LIGHT) for a in (0.4, 0.4 + 2 * math.pi / 3, 0.4 + 4 * math.pi / 3)]
    fan = t.obj("Fan", components=[sprite([
        line([(hub[0] - 2.2, 0), (hub[0], 3)], 0.45, STEEL_DARK),
        line([(hub[0] + 2.2, 0), (hub[0], 3)], 0.45, STEEL_DARK),
        rect((hub[0], 0.25), (5.6, 0.5), IRON),
        circle(hub, 3.3, STEEL_DARK), circle(hub, 2.9, "#24282d")] + blades + [
        circle(hub, 0.6, STEEL), circle(hub, 0.25, RED),
        ring(hub, 3.1, 0.25, STEEL), line([(hub[0], 2.9), (hub[0], 9.1)], 0.12, STEEL_SHADE),
        line([(hub[0] - 3.1, 6), (hub[0] + 3.1, 6)], 0.12, STEEL_SHADE)], 2)])
    streak = "#90ffffff"  # Tiled order: alpha first
    wind = t.obj("Wind", components=[
        sprite([line([(-1.5, 4), (1, 4)], 0.16, streak, repeat=2, step=[3.4, 0]),
                line([(-0.5, 6), (2, 6)], 0.16, streak, repeat=2, step=[3.4, 0]),
                line([(-2, 8), (0.5, 8)], 0.16, streak, repeat=2, step=[3.4, 0])], 3),
        comp("Animator", defaultState="Blow", clips=[clip("Blow", [
            curve("", "x", [(0, 0), (0.3, 3.4)])], loop=True)])])
    root["components"] = [comp("KnockbackZone", Sfx_knock="knock"),
                          trigger_box((9, 11), (0.5, 6))]
    root["children"] = [fan, wind]
    return root


TEMPLATES = {
    "Spikes": spikes, "SpikesHidden": spikes_hidden, "MovingSpikes": moving_spikes,
    "KnifeTrap": knife, "CrossBowTrap": crossbow, "RocketTrap": rocket, "Bomb": bomb,
    "DroneTrap": drone, "Warning": warning_sign, "WreckingBall": wrecking_ball,
    "KnockbackFan": knockback,
}


# Where each template stands in its gallery cell: offset from the cell's
# ground point, in world units.
GALLERY = [
    ("Spikes", (0, 0)), ("SpikesHidden", (0, 0)), ("MovingSpikes", (8, 0)),
    ("KnifeTrap", (0, 0)), ("CrossBowTrap", (14, 26)), ("RocketTrap", (0, 0)),
    ("Bomb", (0, 0)), ("DroneTrap", (0, 9)), ("Warning", (0, 0)),
    ("WreckingBall", (0, 36)), ("KnockbackFan", (0, 0)),
]
CELL = (56, 48)
COLUMNS = 3
PPU = 10


def gallery():
    """A Tiled map that shows every hazard on its own strip of ground, for
    looking at them in the window (`game --map assets/maps/hazard_gallery.tmj`)."""
    rows = (len(GALLERY) + COLUMNS - 1) // COLUMNS
    height = rows * CELL[1]
    objects = []

    def add(**o):
        o.update(id=len(objects) + 1, rotation=0, visible=True)
        o.setdefault("width", 0)
        o.setdefault("height", 0)
        objects.append(o)

    for i, (name, (dx, dy)) in enumerate(GALLERY):
        col, row = i % COLUMNS, i // COLUMNS
        x0, ground = col * CELL[0], height - (row + 1) * CELL[1] + 4
        add(name="Ground", type="Ground", x=(x0 + 2) * PPU, y=(height - ground) * PPU,
            polygon=[{"x": 0, "y": 0}, {"x": (CELL[0] - 4) * PPU, "y": 0},
                     {"x": (CELL[0] - 4) * PPU, "y": 3 * PPU}, {"x": 0, "y": 3 * PPU}],
            properties=[{"name": "components", "type": "string", "value": "GroundView"}])
        add(name=name, type=name, point=True, x=(x0 + CELL[0] / 2 + dx) * PPU,
            y=(height - ground - dy) * PPU)
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": COLUMNS * CELL[0] * PPU // 32, "height": height * PPU // 32, "tilewidth": 32,
        "tileheight": 32, "nextlayerid": 2, "nextobjectid": len(objects) + 1,
        "properties": [{"name": "pixelsPerUnit", "type": "float", "value": PPU}],
        "layers": [{"id": 1, "name": "Hazards", "type": "objectgroup", "visible": True,
                    "opacity": 1, "x": 0, "y": 0, "draworder": "topdown", "objects": objects}],
    }


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in TEMPLATES.items():
        write(os.path.join(OUT, name + ".json"), make())
    write(os.path.join(OUT, "..", "maps", "hazard_gallery.tmj"), gallery())


if __name__ == "__main__":
    main()
