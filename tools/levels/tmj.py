"""Writes Tiled JSON maps (.tmj) from level descriptions in world units.

The game reads maps in world units with y up; Tiled stores pixels with y down
from the map's top edge. A `TiledMap` takes world coordinates and converts them
once, here, at `PIXELS_PER_UNIT` pixels per unit (the map property the loader
reads), so the files open in Tiled at a sensible zoom.
"""
import json
import math

PIXELS_PER_UNIT = 10
TILE = 32


def _prop(name, value):
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, float):
        kind = "float"
    elif isinstance(value, Ref):
        kind, value = "object", value.id
    else:
        kind, value = "string", str(value)
    return {"name": name, "type": kind, "value": value}


class Ref:
    """An object of the map, for object-reference properties and wiring."""

    def __init__(self, object_id, name):
        self.id = object_id
        self.name = name

    def call(self, operation, argument=None):
        """One call of an editor-wired event: "Class.Operation(arg)@id"."""
        arg = "" if argument is None else "(%s)" % argument
        return "%s%s@%d" % (operation, arg, self.id)


class TiledMap:
    def __init__(self, name, width, height, map_class="MapBase", properties=None):
        self.name = name
        self.width = width  # world units
        # Tiled's rows must end exactly at y = 0, so the height is whole tiles.
        unit = TILE / PIXELS_PER_UNIT
        self.height = unit * -(-height // unit)
        self.map_class = map_class
        self.properties = dict(properties or {})
        self.layers = {}
        self.next_id = 1
        self.reserved = set()

    # --- coordinates -----------------------------------------------------
    def _px(self, x, y):
        return x * PIXELS_PER_UNIT, (self.height - y) * PIXELS_PER_UNIT

    def _offset(self, dx, dy):
        return {"x": round(dx * PIXELS_PER_UNIT, 3), "y": round(-dy * PIXELS_PER_UNIT, 3)}

    # --- objects ---------------------------------------------------------
    def _take_id(self):
        # Ids that objects placed by hand hold are never handed out.
        while self.next_id in self.reserved:
            self.next_id += 1
        self.next_id += 1
        return self.next_id - 1

    def _add(self, layer, obj, props):
        obj["id"] = self._take_id()
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        # Tiled 1.8 reads an object's class as "type"; 1.9 wrote "class".
        obj["type"] = obj.get("class", "")
        if props:
            obj["properties"] = [_prop(k, v) for k, v in props.items()]
        self.layers.setdefault(layer, []).append(obj)
        return Ref(obj["id"], obj.get("name", ""))

    def point(self, name, x, y, cls="", layer="Objects", **props):
        px, py = self._px(x, y)
        return self._add(layer, {"name": name, "class": cls, "x": px, "y": py, "width": 0,
                                 "height": 0, "point": True}, props)

    def box(self, name, x, y, w, h, cls="", layer="Objects", rotation=0, **props):
        """A rectangle centred on (x, y), `w` by `h` units, turned `rotation`
        degrees anticlockwise about its centre."""
        # Tiled rotates a rectangle about its top-left corner, clockwise.
        a = math.radians(rotation)
        cx, cy = x, y
        # top-left corner of the unrotated box relative to the centre, rotated
        tlx, tly = -w / 2, h / 2
        rx = tlx * math.cos(a) - tly * math.sin(a)
        ry = tlx * math.sin(a) + tly * math.cos(a)
        px, py = self._px(cx + rx, cy + ry)
        return self._add(layer, {"name": name, "class": cls, "x": round(px, 3), "y": round(py, 3),
                                 "width": w * PIXELS_PER_UNIT, "height": h * PIXELS_PER_UNIT,
                                 "rotation": -rotation}, props)

    def polygon(self, name, points, cls="Ground", layer="Ground", **props):
        x0, y0 = points[0]
        px, py = self._px(x0, y0)
        return self._add(layer, {"name": name, "class": cls, "x": px, "y": py, "width": 0,
                                 "height": 0,
                                 "polygon": [self._offset(x - x0, y - y0) for x, y in points]},
                         props)

    def polyline(self, name, points, cls="Ground", layer="Ground", **props):
        x0, y0 = points[0]
        px, py = self._px(x0, y0)
        return self._add(layer, {"name": name, "class": cls, "x": px, "y": py, "width": 0,
                                 "height": 0,
                                 "polyline": [self._offset(x - x0, y - y0) for x, y in points]},
                         props)

    def set(self, ref, name, value):
        """Sets (or adds) a custom property on an object already placed."""
        for objects in self.layers.values():
            for obj in objects:
                if obj["id"] == ref.id:
                    props = [p for p in obj.get("properties", []) if p["name"] != name]
                    obj["properties"] = props + [_prop(name, value)]
                    return
        raise KeyError(ref.id)

    def template(self, cls, x, y, name=None, layer="Objects", **props):
        """An object of a template class placed at (x, y)."""
        return self.point(name or cls, x, y, cls=cls, layer=layer, **props)

    # --- output ----------------------------------------------------------
    def to_json(self):
        cols = int(-(-self.width * PIXELS_PER_UNIT // TILE))
        rows = int(-(-self.height * PIXELS_PER_UNIT // TILE))
        layers = []
        for i, (name, objects) in enumerate(self.layers.items(), start=1):
            layers.append({"id": i, "name": name, "type": "objectgroup", "visible": True,
                           "opacity": 1, "x": 0, "y": 0, "draworder": "topdown",
                           "objects": objects})
        props = {"pixelsPerUnit": PIXELS_PER_UNIT}
        props.update(self.properties)
        # The map's height must make y flip exactly at `height` units.
        return {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "class": self.map_class,
                "orientation": "orthogonal", "renderorder": "right-down", "width": cols,
                "height": rows, "tilewidth": TILE, "tileheight": TILE, "infinite": False,
                "compressionlevel": -1, "nextlayerid": len(layers) + 1,
                "nextobjectid": self.next_id,
                "properties": [_prop(k, v) for k, v in props.items()], "layers": layers}

    def write(self, path):
        with open(path, "w") as f:
            json.dump(self.to_json(), f, indent=1)
            f.write("\n")
