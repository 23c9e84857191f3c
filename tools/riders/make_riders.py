#!/usr/bin/env python3
"""Writes the rider skeleton (assets/riders/rider.skel.json) and the four rider
templates (assets/riders/<skin>.json) from one description of the rig, so the
skins share every body, joint and threshold. Run it after changing the rig;
the tuning notes are in assets/riders/README.md."""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "riders")

# Rest pose in world units, rider root at the wheel's ground contact.
HUB = (0.0, 2.7)
WHEEL_R = 2.7
SEAT = (0.0, 5.5)
WAIST = (0.05, 6.6)
NECK = (0.1, 9.1)
SHOULDER = (0.15, 8.6)
ELBOW = (0.95, 7.5)
HAND = (1.85, 7.3)
HIP = (0.1, 5.7)
KNEE = (1.4, 4.1)
ANKLE = (0.55, 2.4)
TOE = (1.3, 2.25)
CRANK = 0.9

SKINS = {
    "the_Titan": dict(type=0, colors={"skin": "#8d5524", "shirt": "#c0392b", "pants": "#2c3e72",
                                      "shoe": "#3b2a1a", "hair": "#1b1b1b", "hat": "#d4a017",
                                      "trim": "#f1c40f"}, hat="helmet", look="armour"),
    "Dapper_Gent": dict(type=1, colors={"skin": "#f2c9a0", "shirt": "#7b4a2a", "pants": "#4a3322",
                                        "shoe": "#1f1410", "hair": "#5a3a1a", "hat": "#141414",
                                        "trim": "#b03a2e"}, hat="tophat", look="gent"),
    "Fryer": dict(type=2, colors={"skin": "#f5d0a9", "shirt": "#f4f4f4", "pants": "#6d6d6d",
                                  "shoe": "#2b2b2b", "hair": "#a0522d", "hat": "#ffffff",
                                  "trim": "#e67e22"}, hat="toque", look="chef"),
    "AgentNoir": dict(type=3, colors={"skin": "#e0ac69", "shirt": "#1c1c24", "pants": "#15151b",
                                      "shoe": "#0a0a0a", "hair": "#0f0f0f", "hat": "#26262e",
                                      "trim": "#ffffff"}, hat="fedora", look="agent"),
}

# One skin per vehicle, named as the vehicle enumeration names them.
VEHICLES = {
    "Origin": dict(tyre="#2b2b2b", rim="#9aa4ad", frame="#8e44ad", seat="#222222", style="uni"),
    "bike_1": dict(tyre="#1e1e1e", rim="#d0d0d0", frame="#1f6f3f", seat="#5b3a1e", style="penny"),
    "bike_2": dict(tyre="#141414", rim="#e74c3c", frame="#c0392b", seat="#111111", style="moto",
                   accent="#ff3b2f"),
    "bike_3": dict(tyre="#202020", rim="#ecf0f1", frame="#bdc3c7", seat="#2c2c2c", style="chopper",
                   accent="#ff6a00"),
    "bike_4": dict(tyre="#262626", rim="#39ff14", frame="#00a8e8", seat="#ff4fa3", style="bmx",
                   accent="#ffe600"),
    "bike_5": dict(tyre="#2a1a00", rim="#ffd700", frame="#d4af37", seat="#7a0019", style="rocket"),
}


# Tyre widths: knobbly on the motorbike, fat on the chopper, thin on the penny-farthing.
TYRES = {"uni": 0.36, "penny": 0.28, "moto": 0.7, "chopper": 0.55, "bmx": 0.45, "rocket": 0.36}


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def length(a, b):
    d = sub(b, a)
    return math.hypot(d[0], d[1])


def angle(a, b):
    d = sub(b, a)
    return math.degrees(math.atan2(d[1], d[0]))


def r3(v):
    return round(v, 3)


def pt(p):
    return [r3(p[0]), r3(p[1])]


# ---------------------------------------------------------------- skeleton

def limb(name, start, end, parent="root"):
    return {"name": name, "parent": parent, "x": r3(start[0]), "y": r3(start[1]),
            "rotation": r3(angle(start, end)), "length": r3(length(start, end))}


def capsule(len_, radius, color, outline="$line"):
    return {"type": "capsule", "points": [[0, 0], [r3(len_), 0]], "radius": radius,
            "color": color, "outline": outline, "thickness": 0.08}


def skeleton():
    hub_rel = lambda p: pt(sub(p, HUB))
    bones = [
        {"name": "root"},
        {"name": "frame", "parent": "root", "x": HUB[0], "y": HUB[1]},
        {"name": "handle", "parent": "frame", "x": r3(HAND[0] - HUB[0]), "y": r3(HAND[1] - HUB[1])},
        {"name": "wheel", "parent": "root", "x": HUB[0], "y": HUB[1]},
        {"name": "pedal_a", "parent": "wheel", "x": CRANK, "y": 0},
        {"name": "pedal_b", "parent": "wheel", "x": -CRANK, "y": 0},
        {"name": "stomach", "parent": "root", "x": SEAT[0], "y": SEAT[1]},
        {"name": "chest", "parent": "root", "x": WAIST[0], "y": WAIST[1]},
        {"name": "head", "parent": "root", "x": NECK[0], "y": NECK[1]},
    ]
    for side in ("L", "R"):
        bones += [
            limb("upperArm_" + side, SHOULDER, ELBOW),
            limb("foreArm_" + side, ELBOW, HAND),
            limb("thigh_" + side, HIP, KNEE),
            limb("shin_" + side, KNEE, ANKLE),
            limb("foot_" + side, ANKLE, TOE),
        ]
    # Far limbs first, then the vehicle, the body, the near limbs.
    order = [
        ("arm_far_upper", "upperArm_L", "upperArm"), ("arm_far_fore", "foreArm_L", "foreArm"),
        ("leg_far_thigh", "thigh_L", "thigh"), ("leg_far_shin", "shin_L", "shin"),
        ("leg_far_foot", "foot_L", "foot"), ("pedal_b", "pedal_b", "pedal"),
        ("vehicle_flame", "frame", "flame"), ("vehicle_back", "frame", "back"),
        ("tyre", "wheel", "tyre"), ("spokes", "wheel", "spokes"),
        ("vehicle_frame", "frame", "frame"), ("seat", "frame", "seat"),
        ("vehicle_front", "frame", "front"),
        ("pedal_a", "pedal_a", "pedal"), ("stomach", "stomach", "stomach"),
        ("chest", "chest", "chest"), ("chest_detail", "chest", "detail"),
        ("head", "head", "head"), ("face", "head", "face"), ("face_detail", "head", "detail"),
        ("hat", "head", "hat"),
        ("leg_near_thigh", "thigh_R", "thigh"), ("leg_near_shin", "shin_R", "shin"),
        ("leg_near_foot", "foot_R", "foot"), ("handlebar", "frame", "handlebar"),
        ("arm_near_upper", "upperArm_R", "upperArm"), ("arm_near_fore", "foreArm_R", "foreArm"),
    ]
    slots = [{"name": s, "bone": b, "attachment": a} for s, b, a in order]

    arm_u, arm_f = length(SHOULDER, ELBOW), length(ELBOW, HAND)
    thigh, shin, foot = length(HIP, KNEE), length(KNEE, ANKLE), length(ANKLE, TOE)
    far = "$far_"
    default = {"colors": {"line": "#1a1a1a", "far_tint": "#000000"}, "attachments": {
        "arm_far_upper": {"upperArm": capsule(arm_u, 0.3, "$shirt_far")},
        "arm_far_fore": {"foreArm": capsule(arm_f, 0.26, "$shirt_far")},
        "leg_far_thigh": {"thigh": capsule(thigh, 0.42, "$pants_far")},
        "leg_far_shin": {"shin": capsule(shin, 0.36, "$pants_far")},
        "leg_far_foot": {"foot": capsule(foot, 0.24, "$shoe")},
        "arm_near_upper": {"upperArm": capsule(arm_u, 0.3, "$shirt")},
        "arm_near_fore": {"foreArm": capsule(arm_f, 0.26, "$shirt")},
        "leg_near_thigh": {"thigh": capsule(thigh, 0.42, "$pants")},
        "leg_near_shin": {"shin": capsule(shin, 0.36, "$pants")},
        "leg_near_foot": {"foot": capsule(foot, 0.24, "$shoe")},
        "stomach": {"stomach": {"type": "box", "w": 1.5, "h": 1.4, "x": 0.05, "y": 0.6,
                                "color": "$pants", "outline": "$line", "thickness": 0.08}},
        "chest": {"chest": {"type": "polygon", "points": [[-0.8, 0], [0.85, 0], [0.95, 2.3],
                                                          [-0.75, 2.45]],
                            "color": "$shirt", "outline": "$line", "thickness": 0.08}},
        "head": {"head": {"type": "circle", "radius": 0.9, "x": 0.1, "y": 0.95,
                          "color": "$skin", "outline": "$line", "thickness": 0.08}},
        "face": {"face": {"type": "polygon", "points": [[0.55, 1.05], [0.78, 1.05], [0.78, 1.3],
                                                        [0.55, 1.3]], "color": "#1a1a1a"}},
    }}
    skins = {"default": default}
    for name, s in SKINS.items():
        colors = dict(s["colors"])
        colors["shirt_far"] = shade(colors["shirt"])
        colors["pants_far"] = shade(colors["pants"])
        attachments = {"hat": {"hat": HATS[s["hat"]]}}
        attachments.update(LOOKS[s["look"]])
        skins[name] = {"colors": colors, "attachments": attachments}
    for name, v in VEHICLES.items():
        skins[name] = vehicle_skin(v)
    ik = [
        {"name": "arm_L", "bones": ["upperArm_L", "foreArm_L"], "target": "handle",
         "bendPositive": True},
        {"name": "arm_R", "bones": ["upperArm_R", "foreArm_R"], "target": "handle",
         "bendPositive": True},
        {"name": "leg_L", "bones": ["thigh_L", "shin_L"], "target": "pedal_b",
         "bendPositive": True},
        {"name": "leg_R", "bones": ["thigh_R", "shin_R"], "target": "pedal_a",
         "bendPositive": True},
    ]
    animations = {
        # Balancing on the spot: the wheel rocks and the head nods.
        "Idle": {"head": {"rotate": [[0, 0], [0.6, 4], [1.2, 0]]},
                 "wheel": {"rotate": [[0, 0], [0.6, 14], [1.2, 0]]}},
        # Riding forwards: one wheel turn a second, leaning into it.
        "tien": {"wheel": {"rotate": [[0, 0], [0.5, -180], [1.0, -360]]},
                 "head": {"rotate": [[0, -6], [0.5, -2], [1.0, -6]]},
                 "chest": {"rotate": [[0, -4], [0.5, -2], [1.0, -4]]}},
    }
    return {"bones": bones, "slots": slots, "skins": skins, "ik": ik, "animations": animations}


def shade(hexcolor, k=0.72):
    v = int(hexcolor[1:], 16)
    r, g, b = (v >> 16) & 255, (v >> 8) & 255, v & 255
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


HATS = {
    "helmet": {"type": "polygon", "points": [[-0.85, 1.15], [-0.6, 1.75], [0.1, 2.0], [0.8, 1.75],
                                             [1.05, 1.2]],
               "color": "$hat", "outline": "$line", "thickness": 0.08},
    "tophat": {"type": "polygon", "points": [[-0.9, 1.6], [1.1, 1.6], [1.1, 1.78], [0.75, 1.78],
                                             [0.75, 3.0], [-0.55, 3.0], [-0.55, 1.78],
                                             [-0.9, 1.78]],
               "color": "$hat", "outline": "$line", "thickness": 0.08},
    "toque": {"type": "polygon", "points": [[-0.65, 1.55], [0.85, 1.55], [1.05, 2.5], [0.6, 2.85],
                                            [0.1, 2.7], [-0.4, 2.85], [-0.85, 2.5]],
              "color": "$hat", "outline": "$line", "thickness": 0.08},
    "fedora": {"type": "polygon", "points": [[-1.05, 1.55], [1.25, 1.55], [1.0, 1.72],
                                             [0.7, 1.72], [0.6, 2.35], [-0.45, 2.35],
                                             [-0.55, 1.72], [-0.85, 1.72]],
               "color": "$hat", "outline": "$line", "thickness": 0.08},
}


def poly(points, color, outline="$line", thickness=0.06):
    shape = {"type": "polygon", "points": [pt(p) for p in points], "color": color}
    if outline:
        shape.update(outline=outline, thickness=thickness)
    return shape


# Each skin's own face and chest details, over the shared body.
LOOKS = {
    "armour": {
        "face": {"face": poly([(0.15, 1.02), (1.02, 1.02), (1.0, 1.34), (0.15, 1.38)], "$trim")},
        "face_detail": {"detail": poly([(0.45, 1.12), (0.95, 1.12), (0.95, 1.24), (0.45, 1.24)],
                                       "#6fd3ff", outline=None)},
        "chest_detail": {"detail": poly([(-0.55, 0.55), (0.8, 0.55), (0.88, 2.05), (0.15, 2.3),
                                         (-0.5, 2.1)], "$trim", thickness=0.08)},
    },
    "gent": {
        "face_detail": {"detail": poly([(0.45, 0.72), (0.75, 0.8), (1.02, 0.72), (1.05, 0.58),
                                        (0.8, 0.66), (0.5, 0.56)], "$hair", outline=None)},
        "chest_detail": {"detail": poly([(0.25, 2.35), (0.2, 2.05), (0.55, 2.2), (0.9, 2.0),
                                         (0.9, 2.4), (0.55, 2.25)], "$trim", thickness=0.05)},
    },
    "chef": {
        "face_detail": {"detail": poly([(0.35, 0.78), (0.7, 0.86), (1.08, 0.76), (1.12, 0.52),
                                        (0.85, 0.66), (0.6, 0.62), (0.32, 0.5)], "$hair",
                                       outline=None)},
        "chest_detail": {"detail": poly([(-0.2, 0.0), (0.85, 0.0), (0.9, 1.6), (0.55, 1.75),
                                         (0.55, 1.5), (-0.15, 1.5)], "$trim", thickness=0.06)},
    },
    "agent": {
        "face": {"face": poly([(0.3, 1.03), (1.0, 1.03), (0.96, 1.3), (0.3, 1.34)], "#050505",
                              outline=None)},
        "face_detail": {"detail": poly([(0.62, 1.2), (0.9, 1.2), (0.9, 1.26), (0.62, 1.26)],
                                       "#8fa3b8", outline=None)},
        "chest_detail": {"detail": poly([(0.35, 2.4), (0.95, 2.32), (0.85, 1.75), (0.78, 0.9),
                                         (0.66, 0.75), (0.55, 0.9), (0.58, 1.95)], "$trim",
                                        thickness=0.04)},
    },
}


def lines(*segments):
    pts = []
    for a, b in segments:
        pts += [pt(a), pt(b)]
    return pts


def vehicle_skin(v):
    top = (0.0, SEAT[1] - HUB[1])  # seat height above the hub
    handle = sub(HAND, HUB)
    spokes = [(math.cos(math.radians(a)) * (WHEEL_R - 0.25), math.sin(math.radians(a)) * (WHEEL_R - 0.25))
              for a in range(0, 360, 30)]
    att = {
        "tyre": {"tyre": {"type": "circle", "radius": WHEEL_R - TYRES[v["style"]] / 2,
                          "color": "#00000000", "outline": "$tyre",
                          "thickness": TYRES[v["style"]]}},
        "spokes": {"spokes": {"type": "lines", "thickness": 0.07, "color": "$rim",
                              "points": lines(*[((0, 0), s) for s in spokes])}},
        "pedal_a": {"pedal": {"type": "box", "w": 0.8, "h": 0.25, "color": "$frame",
                              "outline": "$line", "thickness": 0.05}},
        "pedal_b": {"pedal": {"type": "box", "w": 0.8, "h": 0.25, "color": "$frame",
                              "outline": "$line", "thickness": 0.05}},
        "seat": {"seat": {"type": "polygon", "points": [[-0.9, top[1] - 0.1], [0.8, top[1] - 0.1],
                                                        [0.9, top[1] + 0.2], [-1.0, top[1] + 0.25]],
                          "color": "$seat", "outline": "$line", "thickness": 0.06}},
        "handlebar": {"handlebar": {"type": "capsule", "points": [pt((handle[0] - 0.15, handle[1])),
                                                                  pt((handle[0] + 0.45, handle[1] + 0.1))],
                                    "radius": 0.18, "color": "$seat", "outline": "$line",
                                    "thickness": 0.05}},
    }
    stem = ((0.1, top[1] - 0.2), handle)
    post = ((0, 0), (0, top[1] - 0.1))
    style = v["style"]
    front = None
    if style == "uni":
        frame = lines(post, ((-0.25, 0), (-0.25, top[1] - 0.4)), ((0.25, 0), (0.25, top[1] - 0.4)), stem)
        back = None
    elif style == "penny":
        rear = (-3.4, 0.8 - HUB[1])
        frame = lines(post, stem, ((0, top[1] - 0.3), (-1.6, top[1] - 1.2)),
                      ((-1.6, top[1] - 1.2), (-2.8, rear[1] + 1.0)), ((-2.8, rear[1] + 1.0), rear))
        back = {"type": "circle", "x": r3(rear[0]), "y": r3(rear[1]), "radius": 0.8,
                "color": "$rim", "outline": "$tyre", "thickness": 0.22}
    elif style == "moto":
        frame = lines(post, stem, ((-0.3, 0.2), (-0.3, top[1] - 0.3)), ((0.3, 0.2), (0.3, top[1] - 0.3)))
        back = {"type": "polygon", "points": [[-2.95, 0.3], [-1.3, 3.05], [1.3, 3.05], [2.95, 0.3],
                                              [2.3, 0.3], [0.95, 2.45], [-0.95, 2.45], [-2.3, 0.3]],
                "color": "$frame", "outline": "$line", "thickness": 0.06}
        front = [[0.6, 2.1], [1.95, 3.2], [1.7, 3.95], [0.4, 3.35]]
    elif style == "chopper":
        # A stretched fork out to a small front wheel, and a tall sissy bar.
        nose = (3.7, 0.8 - HUB[1])
        frame = lines(post, stem, ((handle[0] - 0.1, handle[1] + 0.4), nose),
                      ((-0.7, top[1] - 0.1), (-1.0, top[1] + 1.8)),
                      ((-1.0, top[1] + 1.8), (-0.5, top[1] + 1.9)), ((0, 0.3), (1.4, top[1] - 0.6)))
        back = {"type": "circle", "x": r3(nose[0]), "y": r3(nose[1]), "radius": 0.8,
                "color": "$rim", "outline": "$tyre", "thickness": 0.3}
        front = [[0.3, 2.3], [1.5, 3.1], [1.3, 3.6], [0.2, 3.1]]
    elif style == "rocket":
        frame = lines(post, stem, ((-0.2, top[1] - 0.6), (-1.3, top[1] - 0.9)),
                      ((-0.2, 0.6), (-1.3, 0.6)))
        back = {"type": "polygon", "points": [[-1.5, -0.4], [-1.3, 0.0], [-1.3, top[1] + 0.8],
                                              [-2.2, top[1] + 2.2], [-3.1, top[1] + 0.8],
                                              [-3.1, 0.0], [-2.9, -0.4], [-3.6, -1.1],
                                              [-0.8, -1.1]],
                "color": "$frame", "outline": "$line", "thickness": 0.06}
        att["vehicle_flame"] = {"flame": {"type": "polygon",
                                          "points": [[-2.8, -1.1], [-1.6, -1.1], [-1.8, -2.0],
                                                     [-2.2, -2.6], [-2.6, -2.0]],
                                          "color": "#ff7a1a", "outline": "#ffd23a",
                                          "thickness": 0.12}}
    else:  # bmx
        stab = (-2.3, 0.5 - HUB[1])
        frame = lines(post, stem, ((0, top[1] - 0.5), (-1.9, stab[1] + 0.6)), ((-1.9, stab[1] + 0.6), stab))
        back = {"type": "circle", "x": r3(stab[0]), "y": r3(stab[1]), "radius": 0.5,
                "color": "$rim", "outline": "$tyre", "thickness": 0.16}
        front = [[1.0, 3.3], [1.75, 3.5], [1.65, 4.25], [0.9, 4.05]]
    att["vehicle_frame"] = {"frame": {"type": "lines", "thickness": 0.38, "color": "$frame",
                                      "points": frame}}
    if front:
        att["vehicle_front"] = {"front": {"type": "polygon", "points": front, "color": "$accent",
                                          "outline": "$line", "thickness": 0.06}}
    if back:
        att["vehicle_back"] = {"back": back}
    colors = {"tyre": v["tyre"], "rim": v["rim"], "frame": v["frame"], "seat": v["seat"],
              "accent": v.get("accent", v["frame"])}
    return {"colors": colors, "attachments": att}


# ---------------------------------------------------------------- template

class Ids:
    def __init__(self):
        self.next = 1
        self.by = {}

    def __getitem__(self, name):
        if name not in self.by:
            self.by[name] = self.next
            self.next += 1
        return self.by[name]


def comp(type_, **fields):
    return {"type": type_, "fields": fields}


def body(mass, gravity, **more):
    return comp("Rigidbody2D", mass=mass, gravityScale=gravity, **more)


def hinge(connected, lower, upper):
    return comp("HingeJoint2D", connectedBody=connected, useLimits=True, lowerAngle=lower,
                upperAngle=upper)


def part(ids, name, start, end, radius, mass, parent_id, lower, upper, extra=(), children=()):
    """A limb segment: its object sits on the joint at `start`, turned along the limb."""
    len_ = length(start, end)
    return {"name": name, "id": ids[name], "position": pt(start), "rotation": r3(angle(start, end)),
            "components": [body(mass, 0),
                           comp("CapsuleCollider2D", size=[r3(len_ + 2 * radius), r3(2 * radius)],
                                direction="Horizontal", offset=[r3(len_ / 2), 0], friction=0.6),
                           hinge(parent_id, lower, upper),
                           comp("BoneDriver", boneName=name)] + list(extra),
            "children": list(children)}


def hit_sound():
    """The thud of a knock on a body part, light or hard by its speed."""
    return comp("HitSound", sfxLight="hit_light", sfxHard="hit_hard")


def blood(ids, name, at):
    return {"name": name, "id": ids[name], "position": pt(at),
            "components": [comp("ParticleSystem", count=14, lifetime=0.7, minSpeed=3, maxSpeed=9,
                                spread=140, gravity=[0, -25], startSize=0.32, endSize=0.08,
                                startColor="#b3101c", endColor="#5a0008")]}


def rider(skin, s):
    ids = Ids()
    root = ids["Rider"]
    up, wheel, stomach, chest, head = ids["Up"], ids["Wheel"], ids["Stomach"], ids["Chest"], ids["Head"]
    tune = dict(speed=2, jumpHeight=110, gravityScale=2, fallingGravityScale=5)
    arm_threshold = leg_threshold = 10
    head_threshold = 16

    def local(p, origin):
        return pt(sub(p, origin))

    arms, legs = [], []
    for side, near in (("L", False), ("R", True)):
        upper, fore = "upperArm_" + side, "foreArm_" + side
        thigh, shin, foot = "thigh_" + side, "shin_" + side, "foot_" + side
        arm_blood, leg_blood = "ArmBlood_" + side, "LegBlood_" + side
        arms.append(part(ids, upper, SHOULDER, ELBOW, 0.3, 0.5, chest, -60, 60, extra=[
            comp("RockArm", chacracterBase=root, hingeJoins=[ids[upper]], skeletonAnimation=root,
                 rbElbow=ids[fore], _fxBlood=ids[arm_blood], IkName="arm_" + side,
                 breakForceThreshold=arm_threshold, _sfxFall="crack"), hit_sound()],
            children=[blood(ids, arm_blood, (0, 0))]))
        arms.append(part(ids, fore, ELBOW, HAND, 0.26, 0.5, ids[upper], -50, 50))
        legs.append(part(ids, thigh, HIP, KNEE, 0.42, 0.7, stomach, -35, 35, extra=[
            comp("RockLeg", chacracterBase=root, hingeJoins=[ids[thigh]], joints=[ids[thigh]],
                 skeletonAnimation=root, rbKnee=ids[shin], _fxBlood=ids[leg_blood],
                 IkName="leg_" + side, breakForceThreshold=leg_threshold, _sfxFall="crack"),
            hit_sound()],
            children=[blood(ids, leg_blood, (0, 0))]))
        legs.append(part(ids, shin, KNEE, ANKLE, 0.36, 0.6, ids[thigh], -35, 35))
        legs.append(part(ids, foot, ANKLE, TOE, 0.22, 0.2, ids[shin], -20, 20,
                         extra=[comp("RockFoot")]))

    all_bodies = [up, wheel, stomach, chest, head] + [ids[n] for n in ids.by if n.split("_")[0] in
                                                      ("upperArm", "foreArm", "thigh", "shin", "foot")]
    falling = [b for b in all_bodies if b not in (up, wheel)]
    children = [
        {"name": "Up", "id": up, "position": pt(HUB), "components": [
            body(4, tune["gravityScale"], freezeRotation=True),
            comp("BoxCollider2D", size=[0.7, r3(SEAT[1] - HUB[1])], offset=[0, r3((SEAT[1] - HUB[1]) / 2)],
                 friction=0.4),
            comp("WheelJoint2D", connectedBody=wheel, frequency=3, dampingRatio=0.7,
                 suspensionAngle=90),
            comp("Movement", up=up, wheel=wheel, wheelJoint=up, checkIsGround=ids["GroundCheck"],
                 Sfx_Jump="jump", **tune),
            comp("ChacracterJump"),
            comp("BoneDriver", boneName="frame")],
         "children": [
            {"name": "GroundCheck", "id": ids["GroundCheck"], "position": [0, -WHEEL_R],
             "components": [comp("BoxCollider2D", isTrigger=True, size=[1.8, 0.7]),
                            comp("CheckIsGround", rbRotate=up, rbWheel=wheel, sfx_jump="land")]},
            # The camera frames the rider around this point and leads by itself.
            {"name": "ForcusPoint", "id": ids["ForcusPoint"], "position": [0, 3.5]}]},
        {"name": "Wheel", "id": wheel, "position": pt(HUB), "components": [
            body(0.3, 1),
            comp("CircleCollider2D", radius=WHEEL_R, friction=1.0),
            comp("Wheel"),
            comp("BoneDriver", boneName="wheel"),
            # The drive's sound: the tyre on the road, by speed (WheelRoll).
            comp("AudioSource", clip="roll", loop=True),
            comp("AudioSourceEventControl"),
            comp("WheelRoll", wheel=wheel, checkIsGround=ids["GroundCheck"], source=wheel)]},
        {"name": "Stomach", "id": stomach, "position": pt(SEAT), "components": [
            body(0.8, 0),
            comp("BoxCollider2D", size=[1.5, 1.3], offset=[0.05, 0.6], friction=0.6),
            hinge(up, 0, 0),
            comp("RockStomach", joints=[stomach], _fxBlood=ids["StomachBlood"]), hit_sound(),
            comp("BoneDriver", boneName="stomach")],
         "children": [blood(ids, "StomachBlood", (0, 0.6))]},
        {"name": "Chest", "id": chest, "position": pt(WAIST), "components": [
            body(1.2, 0),
            comp("BoxCollider2D", size=[1.7, 2.4], offset=[0.05, 1.2], friction=0.6),
            hinge(stomach, -12, 12),
            comp("Balance", targetRotation=0), hit_sound(),
            comp("BoneDriver", boneName="chest")]},
        {"name": "Head", "id": head, "position": pt(NECK), "components": [
            body(1, 0),
            comp("CircleCollider2D", radius=0.9, offset=[0.1, 0.95], friction=0.6),
            hinge(chest, -5, 5),
            comp("RockHead", chacracterBase=root, hingeJoins=[head, stomach], balances=[chest],
                 skeletonAnimation=root, ikNames=["arm_L", "arm_R", "leg_L", "leg_R"],
                 rbBodys=falling, _fxBlood=ids["HeadBlood"], breakForceThreshold=head_threshold,
                 _sfxSmash="smash"), hit_sound(),
            comp("CharacterHead", joints=[head], Head=head, _fxBlood=ids["HeadBlood"]),
            comp("BoneDriver", boneName="head")],
         "children": [blood(ids, "HeadBlood", (0.1, 0))]},
    ] + arms + legs
    return {"name": "Rider_" + skin, "id": root, "components": [
        comp("ChacracterBase", CharacterType=s["type"], WheelType=0, SkeletonAnimation=root,
             ForcusPoint=ids["ForcusPoint"], movement=up, characterHead=head,
             armLeft=ids["upperArm_L"], armRight=ids["upperArm_R"], legLeft=ids["thigh_L"],
             legRight=ids["thigh_R"], head=head, rbBody=chest, allRigidbody=all_bodies),
        comp("SkeletonAnimation", skeletonDataAsset="riders/rider.skel.json",
             initialSkinName="Origin", baseSkinName=skin, startAnimation="Idle"),
        comp("IgnoreCollision")],
        "children": children}


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "rider.skel.json"), "w") as f:
        json.dump(skeleton(), f, indent=1)
        f.write("\n")
    for skin, s in SKINS.items():
        with open(os.path.join(OUT, skin + ".json"), "w") as f:
            json.dump(rider(skin, s), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
