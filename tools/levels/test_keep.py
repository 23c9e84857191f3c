"""The level tools never destroy a designer's work (keep.py): run by ctest."""
import copy
import json
import unittest

import keep
from tmj import TiledMap


def generated_map(reserved=(), bombs=0):
    m = TiledMap("t", 100, 40)
    m.reserved = set(reserved)
    m.point("SpawnPos", 1, 1)
    m.template("Spikes", 10, 4)
    for i in range(bombs):
        m.template("Bomb", 20 + 5 * i, 4)
    return m.to_json()


def written():
    return keep.merge("t.tmj", None, generated_map())


def objects(data):
    return [o for l in data["layers"] for o in l["objects"]]


class KeepTest(unittest.TestCase):
    def test_a_new_map_and_its_objects_carry_the_mark(self):
        data = written()
        self.assertIn({"name": "generated", "type": "bool", "value": True}, data["properties"])
        for o in objects(data):
            self.assertEqual(keep._mark_of(o), keep.fingerprint(o))

    def test_objects_placed_by_hand_survive_a_rebuild_and_keep_their_ids(self):
        data = written()
        # The designer adds spikes in the editor, which gives them the next id.
        hand = {"id": data["nextobjectid"], "name": "Spikes", "type": "Spikes", "x": 5, "y": 6,
                "point": True}
        data["layers"][0]["objects"].append(hand)
        # A rebuild with more objects than before must go round that id.
        again = keep.merge("t.tmj", data, generated_map(keep.reserved_ids(data), bombs=2))
        self.assertIn(hand, objects(again))
        self.assertEqual(len(objects(again)), 5)
        ids = [o["id"] for o in objects(again)]
        self.assertEqual(len(ids), len(set(ids)))
        self.assertGreater(again["nextobjectid"], max(ids))

    def test_a_generated_object_edited_by_hand_is_refused_by_name(self):
        data = written()
        spikes = next(o for o in objects(data) if o["name"] == "Spikes")
        spikes["x"] += 30
        with self.assertRaisesRegex(keep.Refused, r"object 2 'Spikes' was edited by hand"):
            keep.merge("t.tmj", data, generated_map())

    def test_a_save_by_tiled_is_not_an_edit(self):
        data = written()
        saved = copy.deepcopy(data)
        for o in objects(saved):
            o.pop("class", None)  # Tiled 1.8 keeps only "type"
            o["y"] = float(o["y"]) + 1e-9
        keep.merge("t.tmj", saved, generated_map())

    def test_a_map_made_by_hand_is_refused(self):
        hand = generated_map()
        with self.assertRaisesRegex(keep.Refused, "t.tmj was made by hand"):
            keep.merge("t.tmj", hand, generated_map())


if __name__ == "__main__":
    unittest.main()
