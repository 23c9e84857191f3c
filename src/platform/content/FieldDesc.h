#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CloneMap;
class Component;
}  // namespace engine

namespace content {

class FieldContext;

/// One settable field of a described component: how data names it, what it
/// accepts, and how to write a value into a component.
struct FieldDesc {
  std::string name;
  std::vector<std::string> oldNames;
  /// What the field accepts, for messages ("float", "list of HingeJoint2D");
  /// asked late, since the classes it names may register after this one.
  std::function<std::string()> typeName;
  bool required = false;
  /// Writes `value` into the component; returns a problem, or "" when it fits.
  std::function<std::string(engine::Component&, const nlohmann::json&, FieldContext&)> read;
  /// Points references held by the field at the copies after a clone (empty
  /// for plain values).
  std::function<void(engine::Component&, const engine::CloneMap&)> remap;
  /// Adds what the field refers to now (objects, transforms, components as
  /// `dynamic_cast<const void*>`) to the list; empty for plain values.
  std::function<void(const engine::Component&, std::vector<const void*>&)> referents;
  /// One reference rather than a list: a screen that does not give it binds
  /// it to the element named like the field.
  bool singleReference = false;

  bool Answers(std::string_view key) const;
};

}  // namespace content
