/*
 * Loads small Tiled maps, written to disk by the tests, and checks the object tree or the exact
 * list of errors that comes back. Good maps are built as JSON, saved through MapFiles and read by
 * LoadMap; the tests then pick objects out of the tree with Child and compare positions,
 * colliders, joints and fields. Bad maps come from a table whose rows edit a plain map or replace
 * its text, and one parameterised test compares the whole error list with the row's. Templates
 * must be written before LoadMap runs, since it reads from the same directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "MapFiles.h"
#include "Mutations.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/EngineFixture.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TiledMapLoader.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using contenttest::MapFiles;
using contenttest::Prop;
using contenttest::TiledMap;
using nlohmann::json;

namespace {

// Runs one load with a library rooted at the test's own directory, so a class such as Pendulum
// resolves to the templates/Pendulum.json that the test wrote. The library is gone once this
// returns, and callers go on using the tree without it. Errors end up in the caller's report.
std::unique_ptr<engine::GameObject> LoadMap(const MapFiles& files, const std::string& path,
                                            content::LoadReport& report) {
  content::TemplateLibrary library(files.dir.string());
  return content::TiledMapLoader::Load(path, library, report);
}

// Steps over the layer: the map's first child is its first layer, and the objects hang below that
// in file order. The index is therefore the place in the objects array and not the Tiled id, so
// the object with id 1 is child 0. The map must have loaded and i must be in range.
engine::GameObject& Child(engine::GameObject& map, int i) {
  return map.transform().GetChild(0)->GetChild(i)->gameObject();
}

TEST(MapLoader, FlipsYScalesAndMakesCollidersFromShapes) {
  MapFiles files("shapes");
  // The expected values below follow from 32 pixels to a unit and a map 320 pixels high, so a
  // pixel y becomes (320 - y) / 32.
  json objects = {
      {{"id", 1}, {"name", "Box"}, {"x", 32}, {"y", 0}, {"width", 64}, {"height", 32}},
      {{"id", 2},
       {"name", "Turned"},
       {"x", 32},
       {"y", 0},
       {"width", 64},
       {"height", 32},
       {"rotation", 90}},
      {{"id", 3},
       {"name", "Pill"},
       {"x", 0},
       {"y", 0},
       {"width", 32},
       {"height", 64},
       {"ellipse", true}},
      {{"id", 4},
       {"name", "Hill"},
       {"x", 0},
       {"y", 320},
       {"polygon", {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", -32}}, {{"x", 128}, {"y", 0}}}}},
      {{"id", 5},
       {"name", "Rail"},
       {"x", 0},
       {"y", 160},
       {"polyline", {{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 0}}}}},
      {{"id", 6}, {"name", "Spawn"}, {"x", 96}, {"y", 64}, {"point", true}}};
  content::LoadReport report("m.tmj");
  auto map = LoadMap(files, files.Write("maps/m.tmj", TiledMap(objects)), report);
  ASSERT_TRUE(map) << testing::PrintToString(report.errors());
  EXPECT_EQ(map->name(), "m");
  engine::GameObject& box = Child(*map, 0);
  // Tiled stores the top-left corner, so half the size is added first: (32 + 32) / 32 = 2 across
  // and (320 - 16) / 32 = 9.5 up.
  EXPECT_EQ(box.transform().position(), (engine::Vec2{2, 9.5f}));  // centre, y up from the bottom
  EXPECT_EQ(box.GetComponent<physics::BoxCollider2D>()->size(), (engine::Vec2{2, 1}));
  engine::GameObject& turned = Child(*map, 1);  // clockwise about its top-left corner
  // Seen from the corner (32, 0) the centre is at (32, 16); a clockwise quarter turn makes that
  // (-16, 32), so the centre lands on pixel (16, 32), which is (0.5, 9) in units. The tolerance
  // absorbs float rounding.
  EXPECT_NEAR(turned.transform().position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(turned.transform().position().y, 9.0f, 1e-5f);
  // Tiled counts clockwise as positive with y down; with y up the same turn is negative.
  EXPECT_EQ(turned.transform().rotation(), -90.0f);
  auto* pill = Child(*map, 2).GetComponent<physics::CapsuleCollider2D>();
  ASSERT_NE(pill, nullptr);
  // The ellipse is 32 wide and 64 high, so the capsule runs along its longer side.
  EXPECT_EQ(pill->direction(), physics::CapsuleDirection2D::Vertical);
  auto* hill = Child(*map, 3).GetComponent<physics::PolygonCollider2D>();
  ASSERT_NE(hill, nullptr);
  // The pixel offset (64, -32) from the object's origin is divided by 32 and its y flipped, which
  // gives (2, 1).
  EXPECT_EQ(hill->points()[1], (engine::Vec2{2, 1}));
  EXPECT_NE(Child(*map, 4).GetComponent<physics::EdgeCollider2D>(), nullptr);
  // A point just marks a place: it gets no collider, and with no size there is nothing to centre,
  // so (96, 64) becomes (96 / 32, (320 - 64) / 32) = (3, 8).
  EXPECT_EQ(Child(*map, 5).components().size(), 0u);
  EXPECT_EQ(Child(*map, 5).transform().position(), (engine::Vec2{3, 8}));
}

TEST(MapLoader, WiresJointsByObjectIdAndKeepsThemInTheWorld) {
  MapFiles files("joints");
  // Pivot names its component under "class" and Bob under "type", so both keys have to work. Bob's
  // connectedBody holds the Tiled id 7, not an index. The two centres are 64 pixels, or 2 units,
  // apart, so the anchor -2, 0 puts the hinge on Pivot's centre.
  json objects = {
      {{"id", 7},
       {"name", "Pivot"},
       {"class", "Rigidbody2D"},
       {"x", 0},
       {"y", 0},
       {"width", 32},
       {"height", 32},
       {"properties", {Prop("bodyType", "string", "Static")}}},
      {{"id", 8},
       {"name", "Bob"},
       {"type", "Rigidbody2D"},
       {"x", 64},
       {"y", 0},
       {"width", 32},
       {"height", 32},
       {"properties",
        {Prop("components", "string", "HingeJoint2D"), Prop("connectedBody", "object", 7),
         Prop("HingeJoint2D.anchor", "string", "-2, 0"), Prop("tag", "string", "Player"),
         Prop("layer", "int", 5)}}}};
  content::LoadReport report("j.tmj");
  auto map = LoadMap(files, files.Write("maps/j.tmj", TiledMap(objects)), report);
  ASSERT_TRUE(map) << testing::PrintToString(report.errors());
  enginetest::VirtualEngine w;
  // The checks read the tree that Instantiate returns, not the loaded map, because the joint
  // belongs to the running world.
  engine::GameObject* live = w.engine.Instantiate(*map);
  engine::GameObject& pivot = Child(*live, 0);
  engine::GameObject& bob = Child(*live, 1);
  auto* hinge = bob.GetComponent<physics::HingeJoint2D>();
  ASSERT_NE(hinge, nullptr);
  // The expected body is taken from the live tree as well, so the reference has to lead to a body
  // inside that same tree.
  EXPECT_EQ(hinge->connectedBody(), pivot.GetComponent<physics::Rigidbody2D>());
  EXPECT_EQ(hinge->anchor(), (engine::Vec2{-2, 0}));
  EXPECT_NE(hinge->joint(), nullptr);
  EXPECT_EQ(bob.tag(), "Player");
  EXPECT_EQ(bob.layer(), 5);
  EXPECT_EQ(pivot.GetComponent<physics::Rigidbody2D>()->bodyType(),
            physics::RigidbodyType2D::Static);
}

TEST(MapLoader, APathPropertySetsAFieldOnAPartOfTheTemplate) {
  MapFiles files("parts");
  // Weight sits two levels below the root and holds the body, so a property has to walk Arm/Weight
  // to reach it.
  files.Write("templates/Pendulum.json", std::string(R"({"name": "Pendulum", "id": 1,
      "children": [{"name": "Arm", "id": 2, "children": [
        {"name": "Weight", "id": 3, "components": [{"type": "Rigidbody2D"}]}]}]})"));
  json thing = {{"id", 1}, {"name", "P"}, {"class", "Pendulum"},
                {"x", 0},  {"y", 0},      {"point", true}};
  // Covers both spellings: a path that ends in a bare field name, which finds mass on the part's
  // Rigidbody2D, and one that ends in Component.field, which says where to look.
  thing["properties"] = {Prop("Arm/Weight/mass", "float", 4),
                         Prop("Arm/Weight/Rigidbody2D.gravityScale", "float", 0.5)};
  content::LoadReport report("p.tmj");
  auto map = LoadMap(files, files.Write("maps/p.tmj", TiledMap({thing})), report);
  ASSERT_TRUE(map) << testing::PrintToString(report.errors());
  // The search starts below the placed object, so the path leaves out the template root's own
  // name.
  engine::Transform* weight = Child(*map, 0).transform().Find("Arm/Weight");
  ASSERT_NE(weight, nullptr);
  auto* rb = weight->gameObject().GetComponent<physics::Rigidbody2D>();
  EXPECT_FLOAT_EQ(rb->mass(), 4.0f);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
}

// One row of the table: how to spoil a map, and the complete errors that must come out, in order.
// The name is also the gtest suffix, so it must be unique and made of letters, digits or
// underscores.
struct BrokenMap {
  const char* name;
  // Gets the map while it holds just Plain, and Thing before it is added. It is called for rows
  // with their own text too, so it must not be empty; those rows pass a lambda that does nothing.
  std::function<void(json& map, json& thing)> breakIt;
  std::vector<std::string> errors;  // with F for the map file, T for the template
  std::string text = {};            // written as the map file instead, when given
};

class BrokenMaps : public ::testing::TestWithParam<BrokenMap> {};

// Builds a map of a point, Plain (id 1), and a box with a body, Thing (id 3), lets the row spoil
// it, then expects no map and the row's errors. Whole lists are compared, so an extra error, a
// missing one or a changed order fails the test.
TEST_P(BrokenMaps, AreRefusedWithTheExactProblem) {
  MapFiles files(GetParam().name);
  json plain = {{"id", 1}, {"name", "Plain"}, {"x", 0}, {"y", 0}, {"point", true}};
  // The empty properties array gives AddProp something to append to.
  json thing = {{"id", 3},     {"name", "Thing"}, {"class", "Rigidbody2D"},     {"x", 0}, {"y", 0},
                {"width", 32}, {"height", 32},    {"properties", json::array()}};
  json map = TiledMap({plain});
  // Has to run before Thing is pushed: the push stores a copy, so later edits to thing would not
  // reach the map.
  GetParam().breakIt(map, thing);
  map["layers"][0]["objects"].push_back(thing);
  // Written for every row, yet only BrokenTemplate expects its error: a template is reported on
  // when an object's class names it.
  std::string tmpl = files.Write(
      "templates/Bad.json", json{{"name", "Bad"}, {"id", 1}, {"components", {{{"type", "Nope"}}}}});
  std::string path =
      files.Write("maps/broken.tmj", GetParam().text.empty() ? map.dump() : GetParam().text);
  content::LoadReport report(path);
  EXPECT_EQ(LoadMap(files, path, report), nullptr);
  std::vector<std::string> expected;
  // Works on a copy, because the paths are known only at run time: "F: map: ..." turns into the
  // map file's path followed by ": map: ...". The first letter alone decides, so a message must
  // not begin with F or T for any other reason.
  for (std::string e : GetParam().errors) {
    if (e[0] == 'F') e = path + e.substr(1);
    if (e[0] == 'T') e = tmpl + e.substr(1);
    expected.push_back(e);
  }
  EXPECT_EQ(report.errors(), expected);
}

// Appends without looking for the same name, so two calls leave two entries; ActionListTwice
// relies on that. The type need not suit the field, which WrongType uses.
void AddProp(json& thing, const std::string& name, const std::string& type, json value) {
  thing["properties"].push_back(Prop(name, type, value));
}

// An outline of `n` points on a circle, in Tiled's pixels.
json Ring(int n) {
  // With 5000 points, neighbours are still about 3.8 pixels apart and the outline has an area, so
  // the number of points is the one rule it breaks.
  json points = json::array();
  for (int i = 0; i < n; ++i) {
    double a = 6.283185307 * i / n;
    points.push_back({{"x", 3000 * std::cos(a)}, {"y", 3000 * std::sin(a)}});
  }
  return points;
}

// Clears the size because Thing starts out as a 32 by 32 box. A row that wants a bad width has to
// set it after this call.
void MakePolygon(json& thing, json points) {
  thing["width"] = thing["height"] = 0;
  thing["polygon"] = std::move(points);
}

json Pt(double x, double y) {
  return {{"x", x}, {"y", y}};
}

// A map whose first layer holds `depth` groups one inside the other.
std::string NestedGroups(int depth) {
  // One loop opens the groups and the other closes them; the last "]}" closes the map. A group
  // adds two JSON levels, its object and its layers array, so 40 groups would already pass the
  // limit of 64.
  std::string open = R"({"type":"group","name":"g","layers":[)";
  std::string text = R"({"type":"map","tilewidth":32,"tileheight":32,"height":10,"layers":[)";
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

// Rows with a raw text fail while parsing, before any object is looked at. MalformedJson is 12
// characters long, so the parser reports column 13. The size of a number decides where it fails:
// 1e999 overflows a double and stops the parser, while 1e300 fits a double but not the float field
// mass.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenMaps,
    ::testing::Values(
        BrokenMap{"MalformedJson",
                  [](json&, json&) {},
                  {"F: malformed JSON: parse error at line 1, column 13: syntax error while "
                   "parsing value - unexpected end of input; expected '[', '{', or a literal"},
                  "{\"layers\": ["},
        BrokenMap{"NumberTooLarge",
                  [](json&, json&) {},
                  {"F: malformed JSON: number overflow parsing '1e999'"},
                  R"({"type":"map","height":10,"layers":[],"tilewidth":1e999})"},
        BrokenMap{"GroupsNestedDeep",
                  [](json&, json&) {},
                  {"F: malformed JSON: nested deeper than 64 levels"},
                  NestedGroups(100'000)},
        BrokenMap{"PropertyNestedDeep",
                  [](json&, json&) {},
                  {"F: malformed JSON: nested deeper than 64 levels"},
                  R"({"type":"map","height":10,"layers":[],"properties":[{"name":"p","value":)" +
                      gametest::DeeplyNested(100'000) + "}]}"},
        BrokenMap{"ActionListTwice",
                  [](json& mapJson, json& obj) {
                    // Plain becomes a Bridge, but its animator is left unset. That error comes
                    // second although Plain is first in the file, so required values are checked
                    // after Thing's properties have been read.
                    AddProp(mapJson["layers"][0]["objects"][0], "components", "string", "Bridge");
                    AddProp(obj, "components", "string", "Switch");
                    AddProp(obj, "actionSwitch", "string", "Bridge.Collapse@1");
                    // The second entry is refused for its name; the target repeated inside its
                    // list brings no error of its own.
                    AddProp(obj, "actionSwitch", "string", "Bridge.Collapse@1, Bridge.Collapse@1");
                  },
                  {"F: object (3, Thing): actionSwitch: given twice",
                   "F: object (1, Plain): animator: missing required value"}},
        BrokenMap{"TinyScaleWithAPolygon",
                  [](json& mapJson, json& obj) {
                    // 32 / 1e-30 is 3.2e+31. Point 0 is at the origin and stays in range, so point
                    // 1 is named, and its y of 0 prints as -0 because y is flipped. Point 2 is out
                    // of range as well, but just the first bad point is reported.
                    mapJson["properties"] = {Prop("pixelsPerUnit", "float", 1e-30)};
                    MakePolygon(obj, {Pt(0, 0), Pt(32, 0), Pt(0, 32)});
                  },
                  {"F: object (3, Thing): polygon: point 1 (3.2e+31, -0) lies beyond 100000 "
                   "units"}},
        BrokenMap{"TinyScaleWithABox",
                  [](json& mapJson, json&) {
                    // Thing keeps its 32 by 32 box, so both sides become 3.2e+31 and both are
                    // reported. Plain is a point without a size and adds no error.
                    mapJson["properties"] = {Prop("pixelsPerUnit", "float", 1e-30)};
                  },
                  {"F: object (3, Thing): width: a size must be above 0 and at most 100000 units, "
                   "got 3.2e+31",
                   "F: object (3, Thing): height: a size must be above 0 and at most 100000 "
                   "units, got 3.2e+31"}},
        BrokenMap{"NegativeDrag",
                  [](json&, json& obj) { AddProp(obj, "drag", "float", -1); },
                  {"F: object (3, Thing): drag: value out of range [0, 1000]"}},
        BrokenMap{"NegativeMassAndHugeGravityScale",
                  [](json&, json& obj) {
                    // One value below its range and one above, on the same object: the first error
                    // must not hide the second.
                    AddProp(obj, "mass", "float", -5);
                    AddProp(obj, "gravityScale", "float", 1e9);
                  },
                  {"F: object (3, Thing): mass: value out of range [0, 1000000]",
                   "F: object (3, Thing): gravityScale: value out of range [-100, 100]"}},
        BrokenMap{"ParticlesWithoutEnd",
                  [](json&, json& obj) {
                    AddProp(obj, "components", "string", "ParticleSystem");
                    // The largest 32-bit int, so it passes as an int and is stopped by the field's
                    // range.
                    AddProp(obj, "count", "int", 2147483647);
                  },
                  {"F: object (3, Thing): count: value out of range [0, 10000]"}},
        BrokenMap{"PolygonOfManyPoints",
                  [](json&, json& obj) { MakePolygon(obj, Ring(5000)); },
                  {"F: object (3, Thing): polygon: a polygon has at most 1000 points, got 5000"}},
        BrokenMap{"CollinearPolygon",
                  [](json&, json& obj) {
                    // Three distinct points are enough in number, but they share y 0, so the area
                    // is 0.
                    MakePolygon(obj, {Pt(0, 0), Pt(32, 0), Pt(64, 0)});
                  },
                  {"F: object (3, Thing): polygon: the polygon has no area"}},
        BrokenMap{"RepeatedPoint",
                  [](json&, json& obj) {
                    // Points count from 0, so 1 and 2 are the middle pair. Without the repeat this
                    // is a valid triangle.
                    MakePolygon(obj, {Pt(0, 0), Pt(32, 0), Pt(32, 0), Pt(0, 32)});
                  },
                  {"F: object (3, Thing): polygon: points 1 and 2 are at the same place"}},
        BrokenMap{"PolygonWithANegativeWidth",
                  [](json&, json& obj) {
                    MakePolygon(obj, {Pt(0, 0), Pt(32, 0), Pt(0, 32)});
                    // Comes after MakePolygon, which writes 0 here. The width is checked even
                    // though the shape comes from the polygon.
                    obj["width"] = -3;
                  },
                  {"F: object (3, Thing): width: expected a size of at least 0, got -3"}},
        BrokenMap{"PointWithATextHeight",
                  [](json& mapJson, json&) { mapJson["layers"][0]["objects"][0]["height"] = "x"; },
                  {"F: object (1, Plain): height: expected a size of at least 0, got \"x\""}},
        BrokenMap{"MapClassNotText",
                  [](json& mapJson, json&) { mapJson["class"] = 5; },
                  {"F: map: class: expected a class name, got 5"}},
        BrokenMap{"TileHeightZero",
                  [](json& mapJson, json&) { mapJson["tileheight"] = 0; },
                  {"F: map: tileheight: must be above 0"}},
        BrokenMap{"UnknownClass",
                  [](json&, json& obj) { obj["class"] = "Nope"; },
                  {"F: object (3, Thing): class: unknown class Nope"}},
        BrokenMap{"WrongType",
                  [](json&, json& obj) { AddProp(obj, "mass", "string", "heavy"); },
                  {"F: object (3, Thing): mass: expected float, got \"heavy\""}},
        BrokenMap{"FloatOutOfRange",
                  [](json&, json& obj) { AddProp(obj, "mass", "float", 1e300); },
                  {"F: object (3, Thing): mass: out of range, got 1e+300"}},
        BrokenMap{"UnknownField",
                  [](json&, json& obj) { AddProp(obj, "colour", "string", "red"); },
                  {"F: object (3, Thing): colour: unknown field"}},
        BrokenMap{"DanglingReference",
                  [](json&, json& obj) {
                    AddProp(obj, "components", "string", "HingeJoint2D");
                    // The hinge is added so that the field exists; id 99 is neither Plain (1) nor
                    // Thing (3).
                    AddProp(obj, "connectedBody", "object", 99);
                  },
                  {"F: object (3, Thing): connectedBody: no object with id 99"}},
        BrokenMap{"ReferenceWithoutComponent",
                  [](json&, json& obj) {
                    AddProp(obj, "components", "string", "HingeJoint2D");
                    // Id 1 does exist, but Plain is a bare point without a body, so the object is
                    // found and the component is not.
                    AddProp(obj, "connectedBody", "object", 1);
                  },
                  {"F: object (3, Thing): connectedBody: object Plain has no Rigidbody2D"}},
        BrokenMap{"PrefixWithoutComponent",
                  [](json&, json& obj) { AddProp(obj, "HingeJoint2D.anchor", "string", "1, 2"); },
                  {"F: object (3, Thing): HingeJoint2D.anchor: object has no HingeJoint2D"}},
        BrokenMap{"PathWithoutChild",
                  [](json&, json& obj) { AddProp(obj, "Arm/mass", "float", 2); },
                  {"F: object (3, Thing): Arm/mass: object has no child Arm"}},
        BrokenMap{"DuplicateId",
                  [](json&, json& obj) { obj["id"] = 1; },
                  {"F: object (1, Thing): id: used by another object"}},
        BrokenMap{"ShortPolygon",
                  [](json&, json& obj) {
                    // Two points, one short of the minimum; the message echoes them as JSON.
                    obj["polygon"] = {{{"x", 0}, {"y", 0}}, {{"x", 1}, {"y", 1}}};
                  },
                  {"F: object (3, Thing): polygon: expected at least 3 points {x, y}, got "
                   "[{\"x\":0,\"y\":0},{\"x\":1,\"y\":1}]"}},
        BrokenMap{"BadScale",
                  [](json& mapJson, json&) {
                    // Pixels are divided by this number, so 0 cannot be a scale. The error names
                    // the map, and the objects add none.
                    mapJson["properties"] = {Prop("pixelsPerUnit", "float", 0)};
                  },
                  {"F: map: pixelsPerUnit: expected a number above 0, got 0"}},
        BrokenMap{"LayerOutOfRange",
                  [](json&, json& obj) { AddProp(obj, "layer", "int", 40); },
                  {"F: object (3, Thing): layer: expected layer 0 to 31, got 40"}},
        BrokenMap{"MissingId",
                  [](json&, json& obj) { obj.erase("id"); },
                  {"F: object (0, Thing): id: expected object id, got nothing"}},
        BrokenMap{"BrokenTemplate",
                  [](json&, json& obj) { obj["class"] = "Bad"; },
                  {"T: object (1, Bad): type: unknown class Nope",
                   "F: object (3, Thing): class: template templates/Bad.json has errors"}},
        BrokenMap{"TileObject",
                  [](json&, json& obj) { obj["gid"] = 5; },
                  {"F: object (3, Thing): gid: tile, text and Tiled template objects are not "
                   "supported"}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
