#pragma once

#include <string>
#include <vector>

#include "platform/content/FieldCodec.h"

namespace content {

struct Operation;

/// An editor-wired event: calls of named operations on components of other
/// objects of the same map, made in list order by `Invoke`. A map writes it
/// as text, "Bridge.Collapse@12, Animator.Play(Open)@15" (class, operation,
/// an optional text argument, then the id of the object whose component is
/// called), or as a list of {"call": "Animator.Play", "argument": "Open",
/// "target": 15}. Each call is checked when the map loads: the class is
/// registered and exposes the operation, the argument is given exactly when
/// the operation takes one, and the target object carries that class.
class ActionList {
 public:
  struct Call {
    engine::Component* target = nullptr;
    const Operation* operation = nullptr;
    std::string argument;
  };

  /// Makes every call, in order.
  void Invoke() const;
  bool empty() const { return calls.empty(); }

  std::vector<Call> calls;
};

template <>
struct FieldCodec<ActionList> {
  static std::string TypeName() { return "list of Class.Operation@object"; }
  static std::string Read(const nlohmann::json& j, ActionList& out, FieldContext& ctx);
  static void Remap(ActionList& list, const engine::CloneMap& map);
  static void Referents(const ActionList& list, std::vector<const void*>& out);
};

}  // namespace content
