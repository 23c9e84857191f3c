/*
 * Turns JSON into an AnimationClip through a chain of small readers. Each returns an empty string
 * on success or a problem text; callers stop at the first problem and put its place in front, as
 * in `K: curves[0]: keys: missing`. The output is filled along the way, so a failed read can leave
 * it partly changed.
 */
#include "platform/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace anim {
namespace {

constexpr std::array<std::pair<const char*, AnimProperty>, 6> kProperties{{
    {"x", AnimProperty::PositionX},
    {"y", AnimProperty::PositionY},
    {"rotation", AnimProperty::Rotation},
    {"scaleX", AnimProperty::ScaleX},
    {"scaleY", AnimProperty::ScaleY},
    {"active", AnimProperty::Active},
}};
constexpr std::array<std::pair<const char*, Interpolation>, 3> kInterpolations{{
    {"linear", Interpolation::Linear},
    {"smooth", Interpolation::Smooth},
    {"step", Interpolation::Step},
}};

// Matches the key exactly, case included, and writes `out` only on a match.
template <class E, size_t N>
bool Lookup(const std::array<std::pair<const char*, E>, N>& table, const std::string& key, E& out) {
  for (const auto& [name, value] : table)
    if (key == name) {
      out = value;
      return true;
    }
  return false;
}

std::string ReadKeys(const nlohmann::json& j, std::vector<Keyframe>& keys) {
  // An empty list is refused, so a curve that reads successfully has at least one key.
  if (!j.is_array() || j.empty()) return "keys: expected a list of [time, value]";
  for (const auto& k : j) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
      return "keys: expected [time, value], got " + k.dump();
    float t = k[0].get<float>();
    // Sample's binary search needs sorted times. Equal times pass and make a jump: with [0, 0],
    // [1, 0], [1, 5], [2, 5] the value is 0 just before time 1 and 5 from it on.
    if (!keys.empty() && t < keys.back().time) return "keys: times must not decrease";
    keys.push_back({t, k[1].get<float>()});
  }
  return {};
}

// Member `key` as text, `fallback` when absent; a problem when it holds anything else.
std::string ReadText(const nlohmann::json& j, const char* key, std::string fallback,
                     std::string& out) {
  auto it = j.find(key);
  // The fallback is for an absent member only; a number or null in its place is reported.
  if (it != j.end() && !it->is_string())
    return std::string(key) + ": expected text, got " + it->dump();
  out = it == j.end() ? std::move(fallback) : it->get<std::string>();
  return {};
}

std::string ReadCurve(const nlohmann::json& j, AnimationCurve& curve) {
  if (!j.is_object()) return "expected an object";
  std::string property, interpolation;
  // The braced list is built in full before the loop, so all three members are read, and the first
  // problem in the order path, property, interpolation is the one returned.
  for (std::string problem :
       {ReadText(j, "path", "", curve.path), ReadText(j, "property", "", property),
        ReadText(j, "interpolation", "linear", interpolation)})
    if (!problem.empty()) return problem;
  if (!Lookup(kProperties, property, curve.property))
    return "property: unknown \"" + property + "\"";
  if (!Lookup(kInterpolations, interpolation, curve.interpolation))
    return "interpolation: unknown \"" + interpolation + "\"";
  if (!j.contains("keys")) return "keys: missing";
  return ReadKeys(j["keys"], curve.keys);
}

// Times may come in any order and the list may be empty. Events that fall due in the same advance
// are called in list order, not by time.
std::string ReadEvents(const nlohmann::json& j, std::vector<AnimationClip::Event>& events) {
  if (!j.is_array()) return "events: expected a list of [time, operation]";
  for (const auto& e : j) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_string())
      return "events: expected [time, operation], got " + e.dump();
    events.push_back({e[0].get<float>(), e[1].get<std::string>()});
  }
  return {};
}

}  // namespace

// Event times do not count, so a clip without keys has length 0 even if it has events.
float AnimationClip::Length() const {
  float length = 0.0f;
  for (const AnimationCurve& c : curves) length = std::max(length, c.EndTime());
  return length;
}

std::string AnimationClip::Read(const nlohmann::json& j, AnimationClip& out) {
  if (!j.is_object()) return "expected an animation clip object";
  if (!j.contains("name") || !j["name"].is_string()) return "name: missing";
  // Read first so that later problems can name the clip.
  out.name = j["name"].get<std::string>();
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return out.name + ": loop: expected bool";
    out.loop = j["loop"].get<bool>();
  }
  if (!j.contains("curves") || !j["curves"].is_array()) return out.name + ": curves: missing";
  // Starts from fresh curves because ReadKeys appends and compares each time with the last key
  // already in the list.
  out.curves.assign(j["curves"].size(), AnimationCurve{});
  for (size_t i = 0; i < out.curves.size(); ++i) {
    std::string problem = ReadCurve(j["curves"][i], out.curves[i]);
    if (!problem.empty()) return out.name + ": curves[" + std::to_string(i) + "]: " + problem;
  }
  if (j.contains("events"))
    if (std::string problem = ReadEvents(j["events"], out.events); !problem.empty())
      return out.name + ": " + problem;
  return {};
}

}  // namespace anim
