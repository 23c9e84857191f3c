"""Writes a generated map without destroying what a designer did to it.

Everything a level tool writes carries the property `generated`: on the map
it says the map's layout comes from a tool; on an object its value is a
fingerprint of the object as the tool wrote it. Writing a map again:

- objects without the property were placed by hand: they are kept as they
  are, and their ids are never given to generated objects;
- generated objects whose fingerprint still matches are replaced by the new
  layout;
- a generated object that no longer matches its fingerprint was edited in
  the editor: the tool refuses, naming it (drop its `generated` property to
  keep it as hand-made, or undo the edit);
- a map that exists without the property was made by hand: the tool refuses.
"""
import hashlib
import json

MARK = "generated"


class Refused(Exception):
    """The write would destroy a designer's work; the message names it."""


def _canonical(value):
    """Numbers as Tiled may rewrite them (816.0000000000001 as 816)."""
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return value
    return round(float(value), 3)


def _shape(points):
    return [[_canonical(p["x"]), _canonical(p["y"])] for p in points or []]


def fingerprint(obj):
    """A short hash of what the tool wrote for `obj`, the mark aside, in a
    form that survives a save by Tiled (1.8 writes the class as "type" only,
    and may reorder keys or shorten numbers)."""
    body = {
        "id": obj["id"], "name": obj.get("name", ""),
        "class": obj.get("class") or obj.get("type") or "",
        "at": [_canonical(obj.get(k, 0)) for k in ("x", "y", "width", "height", "rotation")],
        "point": bool(obj.get("point", False)), "ellipse": bool(obj.get("ellipse", False)),
        "polygon": _shape(obj.get("polygon")), "polyline": _shape(obj.get("polyline")),
        "properties": sorted([p["name"], _canonical(p["value"])]
                             for p in obj.get("properties", []) if p["name"] != MARK),
    }
    text = json.dumps(body, sort_keys=True, separators=(",", ":"))
    return hashlib.sha1(text.encode()).hexdigest()[:12]


def mark(obj):
    """Adds (or renews) the generated mark of an object about to be written."""
    obj["properties"] = [p for p in obj.get("properties", []) if p["name"] != MARK]
    obj["properties"].append({"name": MARK, "type": "string", "value": fingerprint(obj)})


def _mark_of(obj):
    for p in obj.get("properties", []):
        if p["name"] == MARK:
            return p["value"]
    return None


def is_generated_map(data):
    return any(p["name"] == MARK and p["value"] is True for p in data.get("properties", []))


def hand_objects(path, data):
    """The objects of an existing map that a designer placed or adopted, by
    layer name; raises `Refused` for a generated object edited by hand."""
    kept = {}
    for layer in data.get("layers", []):
        for obj in layer.get("objects", []):
            stamp = _mark_of(obj)
            if stamp is None:
                kept.setdefault(layer["name"], []).append(obj)
            elif stamp != fingerprint(obj):
                raise Refused("%s: object %d %r was edited by hand since it was generated; "
                              "remove its %r property to keep it, or undo the edit"
                              % (path, obj["id"], obj.get("name", ""), MARK))
    return kept


def merge(path, existing, generated):
    """The map to write: `generated` (a map JSON from the tool, its objects
    not yet marked) with the hand-made objects of `existing` (or None) put
    back. Raises `Refused` when that would lose a designer's work."""
    if existing is not None and not is_generated_map(existing):
        raise Refused("%s was made by hand (it has no %r map property): not rewriting it"
                      % (path, MARK))
    kept = hand_objects(path, existing) if existing else {}
    for layer in generated["layers"]:
        for obj in layer.get("objects", []):
            mark(obj)
    layers = {l["name"]: l for l in generated["layers"]}
    for name, objects in kept.items():
        if name not in layers:
            layer = {"id": len(generated["layers"]) + 1, "name": name, "type": "objectgroup",
                     "visible": True, "opacity": 1, "x": 0, "y": 0, "draworder": "topdown",
                     "objects": []}
            generated["layers"].append(layer)
            layers[name] = layer
        layers[name]["objects"].extend(objects)
    ids = [o["id"] for l in generated["layers"] for o in l.get("objects", [])]
    if len(ids) != len(set(ids)):
        raise Refused("%s: a generated object would take the id of one placed by hand" % path)
    generated["nextobjectid"] = max(ids + [generated.get("nextobjectid", 1) - 1]) + 1
    generated["properties"] = [p for p in generated["properties"] if p["name"] != MARK]
    generated["properties"].append({"name": MARK, "type": "bool", "value": True})
    return generated


def reserved_ids(existing):
    """Ids held by hand-made objects of an existing map."""
    if not existing:
        return set()
    return {o["id"] for l in existing.get("layers", []) for o in l.get("objects", [])
            if _mark_of(o) is None}
