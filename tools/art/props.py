"""Shared pieces for drawing props in templates (imported by the template
writers in tools/levels and tools/hazards): how a prop is held up, a lamp
that shows a switch's state, and a chequered finish strip. Each returns the
plain JSON of a component or of picture shapes, in world units.

  sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "art"))
  import props
  comp_list.append(props.mount(frm=(1.2, 0)))           # a post down to the ground
  comp_list.append(props.gantry(spread=27, frm=(0, 0)))  # two posts and a beam
"""

STEEL = "#434a51"
STEEL_LIGHT = "#6f7880"
WOOD = "#6e4625"
WOOD_LIGHT = "#9a6a3a"
BLACK = "#1d1d1f"
WHITE = "#f4f4f0"


def mount(frm=(0, 0), width=0.7, foot=2.4, color=STEEL, light=STEEL_LIGHT, order=-3):
    """A post from `frm` (world offset from the object's origin) straight down
    to the ground under it, with a foot plate (`Mount`)."""
    return {"type": "Mount", "fields": {"from": list(frm), "width": width, "foot": foot,
                                        "color": color, "light": light, "sortingOrder": order}}


def gantry(spread, frm=(0, 0), width=0.8, color=STEEL, light=STEEL_LIGHT, order=-3):
    """Two posts `spread` apart, centred on `frm`, under a beam: a frame for
    something that hangs or swings from its top."""
    c = mount(frm, width, 2.6, color, light, order)
    c["fields"]["spread"] = spread
    return c


def state_lamp(switch_id, height=4.5):
    """A lamp on a post that shows whether the switch `switch_id` was pressed
    (`StateLamp`); put it on a child object beside the switch."""
    return {"type": "StateLamp", "fields": {"target": switch_id, "height": height}}


def chequer(left, bottom, cols, rows, size, a=WHITE, b=BLACK):
    """A chequerboard of `cols` x `rows` squares from its bottom-left corner."""
    shapes = []
    for row in range(rows):
        for col in range(cols):
            shapes.append({"shape": "rect", "color": b if (row + col) % 2 else a,
                           "center": [round(left + (col + 0.5) * size, 3),
                                      round(bottom + (row + 0.5) * size, 3)],
                           "size": [size, size]})
    return shapes
