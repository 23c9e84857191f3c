/*
 * Turns skeleton JSON into a SkeletonData in which bone and slot names have become list indices.
 * Read runs the section readers in turn on one SkeletonData, and later readers look names up in
 * what earlier ones stored. Small helpers check the type of a value and throw Problem on a
 * mismatch; Read catches it and returns null with the message. ReadFile puts the path in front of
 * that message, and Cached keeps successful results for the rest of the run.
 */
#include "platform/anim/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

#include "platform/engine/JsonText.h"

namespace anim {
namespace {
using nlohmann::json;

// Carries a content error up to Read. ReadSkin and ReadSkins catch it on the way to prefix the
// place, then throw it again.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An absent key gives the fallback, but a present value of the wrong type throws instead of being
// replaced silently.
float Num(const json& j, const char* key, float fallback = 0.0f) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) throw Problem(std::string(key) + ": expected a number");
  return it->get<float>();
}

// The key is required here: absence throws just like a wrong type. An empty string is accepted.
std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) throw Problem(std::string(key) + ": expected a name");
  return it->get<std::string>();
}

// Member `key` as text, `fallback` when absent.
std::string TextOr(const json& j, const char* key, const std::string& fallback) {
  return j.contains(key) ? Text(j, key) : fallback;
}

bool FlagOr(const json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) throw Problem(std::string(key) + ": expected true or false");
  return it->get<bool>();
}

// Member `key` as a list (`wantList`) or an object; empty when absent.
json Section(const json& j, const char* key, bool wantList) {
  auto it = j.find(key);
  if (it == j.end()) return wantList ? json::array() : json::object();
  if (wantList ? !it->is_array() : !it->is_object())
    throw Problem(std::string(key) + (wantList ? ": expected a list" : ": expected an object"));
  return *it;
}

// [a, b] of two numbers.
std::pair<float, float> Pair(const json& p, const char* what) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
    throw Problem(std::string(what) + ": expected [number, number], got " + p.dump());
  return {p[0].get<float>(), p[1].get<float>()};
}

// Turns the -1 of a failed FindBone or FindSlot into a Problem, so a missing name never ends up
// stored as an index.
int IndexOr(int index, const std::string& what, const std::string& name) {
  if (index < 0) throw Problem("unknown " + what + " \"" + name + "\"");
  return index;
}

render::Color ParseHex(const std::string& s) {
  // Checked in full before std::stoul, which would stop quietly at the first bad digit. "#ff8000"
  // has 7 characters and passes 0xff8000 with false; "#ff800080" has 9 and passes 0xff800080 with
  // true.
  bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
             s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex) throw Problem("bad colour \"" + s + "\"");
  return render::Color::Hex(static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16)),
                            s.size() == 9);
}

ColorRef ReadColor(const json& j, const char* key) {
  ColorRef c;
  auto it = j.find(key);
  if (it == j.end()) return c;
  if (!it->is_string()) throw Problem(std::string(key) + ": expected a colour");
  std::string s = it->get<std::string>();
  c.set = true;
  // "$cloth" is stored as the name "cloth" and not looked up here, so a misspelt colour name
  // raises no error while reading. Other text must be a hex colour.
  if (!s.empty() && s[0] == '$')
    c.name = s.substr(1);
  else
    c.value = ParseHex(s);
  return c;
}

std::vector<engine::Vec2> ReadPoints(const json& j) {
  std::vector<engine::Vec2> out;
  auto it = j.find("points");
  if (it == j.end()) return out;
  if (!it->is_array()) throw Problem("points: expected a list");
  for (const json& p : *it) {
    auto [x, y] = Pair(p, "points");
    out.push_back({x, y});
  }
  return out;
}

Attachment ReadAttachment(const json& j) {
  static const std::map<std::string, Attachment::Kind> kinds = {
      {"box", Attachment::Kind::Box},
      {"circle", Attachment::Kind::Circle},
      {"polygon", Attachment::Kind::Polygon},
      {"capsule", Attachment::Kind::Capsule},
      {"lines", Attachment::Kind::Lines}};
  Attachment a;
  std::string type = Text(j, "type");
  auto k = kinds.find(type);
  if (k == kinds.end()) throw Problem("unknown shape \"" + type + "\"");
  a.kind = k->second;
  a.offset = {Num(j, "x"), Num(j, "y")};
  a.rotation = Num(j, "rotation");
  a.width = Num(j, "w");
  a.height = Num(j, "h");
  a.radius = Num(j, "radius");
  a.thickness = Num(j, "thickness");
  a.points = ReadPoints(j);
  a.fill = ReadColor(j, "color");
  a.outline = ReadColor(j, "outline");
  // A polygon needs at least 3 points and a capsule exactly 2. Lines need a non-empty even number,
  // so 4 points pass and 3 fail. Boxes and circles are not checked for points.
  bool pointsOk = a.kind == Attachment::Kind::Polygon   ? a.points.size() >= 3
                  : a.kind == Attachment::Kind::Capsule ? a.points.size() == 2
                  : a.kind == Attachment::Kind::Lines
                      ? !a.points.empty() && a.points.size() % 2 == 0
                      : true;
  if (!pointsOk) throw Problem(type + ": wrong number of points");
  return a;
}

void ReadBones(const json& j, SkeletonData& d) {
  for (const json& b : Section(j, "bones", true)) {
    BoneData bone;
    bone.name = Text(b, "name");
    if (b.contains("parent")) {
      std::string parent = Text(b, "parent");
      // Only bones already added can be found, so a parent's index is always lower than its
      // child's. A bone that names itself or a later bone fails as unknown, which also rules out
      // cycles.
      bone.parent = IndexOr(d.FindBone(parent), "parent bone", parent);
    }
    bone.x = Num(b, "x");
    bone.y = Num(b, "y");
    bone.rotation = Num(b, "rotation");
    // Scales fall back to 1, not to Num's usual 0, which would collapse the bone.
    bone.scaleX = Num(b, "scaleX", 1.0f);
    bone.scaleY = Num(b, "scaleY", 1.0f);
    bone.length = Num(b, "length");
    d.bones.push_back(std::move(bone));
  }
}

void ReadSlots(const json& j, SkeletonData& d) {
  const json slots = Section(j, "slots", true);
  for (const json& s : slots) {
    SlotData slot;
    slot.name = Text(s, "name");
    std::string bone = Text(s, "bone");
    slot.bone = IndexOr(d.FindBone(bone), "bone", bone);
    // Without an explicit attachment the slot shows the one that shares its own name.
    slot.attachment = TextOr(s, "attachment", slot.name);
    d.slots.push_back(std::move(slot));
  }
}

void ReadSkin(const std::string& name, const json& j, SkeletonData& d) {
  auto skin = std::make_unique<Skin>(name);
  // Held in a local because items() only refers to the object it walks; calling it on the
  // temporary returned by Section would leave the loop with a dangling reference.
  const json colors = Section(j, "colors", false);
  for (auto& [color, value] : colors.items()) {
    if (!value.is_string()) throw Problem("colors/" + color + ": expected a colour");
    skin->SetColor(color, ParseHex(value.get<std::string>()));
  }
  const json attachments = Section(j, "attachments", false);
  for (auto& [slot, shapes] : attachments.items()) {
    if (!shapes.is_object()) throw Problem(slot + ": expected an object of shapes");
    // Attachments are stored under the slot's index, so the slots must have been read before any
    // skin.
    int index = IndexOr(d.FindSlot(slot), "slot", slot);
    for (auto& [shape, value] : shapes.items()) {
      try {
        skin->SetAttachment(index, shape, ReadAttachment(value));
      } catch (const Problem& p) {
        // Names the place of the error: a bad type in shape "hat" of slot "head" becomes
        // "head/hat: unknown shape ...", and ReadSkins then puts "skins/" and the skin name in
        // front.
        throw Problem(slot + "/" + shape + ": " + p.what());
      }
    }
  }
  d.skins.push_back(std::move(skin));
}

// The default skin is added even when the file has none, so defaultSkin() is not null after a
// successful read. The other skins follow in name order, because nlohmann::json sorts object
// members.
void ReadSkins(const json& j, SkeletonData& d) {
  const json skins = Section(j, "skins", false);
  // "default" first, whatever the file's order.
  ReadSkin("default", Section(skins, "default", false), d);
  for (auto& [name, value] : skins.items()) {
    // Already added above; reading it here would put a second "default" in the list.
    if (name == "default") continue;
    try {
      ReadSkin(name, value, d);
    } catch (const Problem& p) {
      throw Problem("skins/" + name + "/" + p.what());
    }
  }
}

void ReadIk(const json& j, SkeletonData& d) {
  const json list = Section(j, "ik", true);
  for (const json& ik : list) {
    IkConstraintData c;
    c.name = Text(ik, "name");
    for (const json& b : Section(ik, "bones", true)) {
      if (!b.is_string()) throw Problem("ik " + c.name + ": bones: expected bone names");
      std::string bone = b.get<std::string>();
      c.bones.push_back(IndexOr(d.FindBone(bone), "bone", bone));
    }
    // The bones keep the order of the file. An absent list arrives here empty and is rejected like
    // a list of three.
    if (c.bones.empty() || c.bones.size() > 2) throw Problem("ik " + c.name + ": one or two bones");
    std::string target = Text(ik, "target");
    c.target = IndexOr(d.FindBone(target), "bone", target);
    c.mix = Num(ik, "mix", 1.0f);
    c.bendPositive = FlagOr(ik, "bendPositive", true);
    d.ikConstraints.push_back(std::move(c));
  }
}

// Makes one timeline for each property of each bone: "arm" with "rotate": [[0, 10], [0.5, 20]]
// gives a single Rotate timeline on arm's index with two keys, at times 0 and 0.5.
void ReadAnimations(const json& j, SkeletonData& d) {
  static const std::map<std::string, Animation::Property> props = {
      {"rotate", Animation::Property::Rotate},
      {"x", Animation::Property::TranslateX},
      {"y", Animation::Property::TranslateY},
      {"scaleX", Animation::Property::ScaleX},
      {"scaleY", Animation::Property::ScaleY}};
  const json animations = Section(j, "animations", false);
  for (auto& [name, bones] : animations.items()) {
    if (!bones.is_object()) throw Problem("animations/" + name + ": expected an object of bones");
    std::vector<Animation::Timeline> timelines;
    for (auto& [bone, properties] : bones.items()) {
      int index = IndexOr(d.FindBone(bone), "bone", bone);
      if (!properties.is_object())
        throw Problem("animations/" + name + "/" + bone + ": expected an object of properties");
      for (auto& [prop, keys] : properties.items()) {
        auto p = props.find(prop);
        if (p == props.end()) throw Problem("animations/" + name + ": unknown property " + prop);
        Animation::Timeline t{index, p->second, {}};
        if (!keys.is_array()) throw Problem("animations/" + name + ": " + prop + ": expected keys");
        for (const json& k : keys) {
          auto [time, value] = Pair(k, "keys");
          t.keys.push_back({time, value});
        }
        timelines.push_back(std::move(t));
      }
    }
    d.animations.emplace_back(name, std::move(timelines));
  }
}
}  // namespace

// Bones come first because slots, constraints and animations look them up, and slots come before
// skins for the same reason. Catching std::exception also covers errors thrown by the JSON
// library. On failure the half-filled skeleton is dropped, and on success the error text is left
// untouched.
std::shared_ptr<const SkeletonData> SkeletonJson::Read(const json& j, std::string& error) {
  auto d = std::make_shared<SkeletonData>();
  try {
    ReadBones(j, *d);
    ReadSlots(j, *d);
    ReadSkins(j, *d);
    ReadIk(j, *d);
    ReadAnimations(j, *d);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return d;
}

std::shared_ptr<const SkeletonData> SkeletonJson::ReadFile(const std::string& path,
                                                           std::string& error) {
  std::optional<json> j = engine::ReadJsonFileText(path, error);
  if (!j) {
    error = path + ": " + error;
    return nullptr;
  }
  auto d = Read(*j, error);
  // Read knows only the content, so the file's name is added here.
  if (!d) error = path + ": " + error;
  return d;
}

// The key is the path text as given, so two spellings of one file load it twice. The cache holds
// its own reference, which keeps a skeleton alive after its last user has gone.
std::shared_ptr<const SkeletonData> SkeletonJson::Cached(const std::string& path,
                                                         std::string& error) {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  auto d = ReadFile(path, error);
  // Failures are not remembered, so the next request reads the file again.
  if (d) cache[path] = d;
  return d;
}

}  // namespace anim
