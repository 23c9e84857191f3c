/*
 * Turns event wiring from JSON into calls that can be made directly. Read handles one item at a
 * time: it splits the text or object form into a Written, looks up the class and operation in the
 * registry, then asks the field context to bind the target component. Binding happens through a
 * callback that may run after Read returns, so a call has its operation before its target.
 * Problems travel back as text, with an empty string meaning success.
 */
#include "platform/content/ActionList.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Operation.h"

namespace content {
namespace {

// A call as written: "Class.Operation", its argument, the target's id.
struct Written {
  std::string call;
  std::string argument;
  bool hasArgument = false;
  nlohmann::json target;
};

// For "Animator.Play(Open)" the bracket is at 13 of 19 characters, so the argument is the 19 - 13
// - 2 = 4 characters after it. Empty brackets still count as giving an argument, an empty one.
std::string SplitArgument(Written& w) {
  size_t open = w.call.find('(');
  if (open == std::string::npos) return {};
  if (w.call.back() != ')') return "expected Class.Operation(argument), got \"" + w.call + "\"";
  w.argument = w.call.substr(open + 1, w.call.size() - open - 2);
  w.hasArgument = true;
  w.call.resize(open);
  return {};
}

std::string ParseText(const std::string& text, Written& w) {
  // The last @ is taken, so an argument may itself contain one.
  size_t at = text.rfind('@');
  if (at == std::string::npos) return "expected Class.Operation@object, got \"" + text + "\"";
  std::string id = text.substr(at + 1);
  // At most nine digits keeps std::stoi within int: 999999999 fits, while a longer id could make
  // it throw.
  if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 9)
    return "expected an object id after @, got \"" + text + "\"";
  w.call = text.substr(0, at);
  w.target = std::stoi(id);
  return SplitArgument(w);
}

std::string ParseObject(const nlohmann::json& item, Written& w) {
  if (!item.is_object() || !item.contains("call") || !item["call"].is_string() ||
      !item.contains("target"))
    return "expected {\"call\": \"Class.Operation\", \"target\": id}, " + Got(item);
  w.call = item["call"].get<std::string>();
  w.target = item["target"];
  if (!item.contains("argument")) return {};
  if (!item["argument"].is_string()) return "argument: expected string, " + Got(item["argument"]);
  w.argument = item["argument"].get<std::string>();
  w.hasArgument = true;
  return {};
}

// Finds the class and operation a call names; the component is bound later.
std::string Resolve(const Written& w, const ComponentType*& type, const Operation*& op) {
  size_t dot = w.call.rfind('.');
  if (dot == std::string::npos) return "expected Class.Operation, got \"" + w.call + "\"";
  std::string cls = w.call.substr(0, dot);
  std::string name = w.call.substr(dot + 1);
  type = ComponentRegistry::Global().Find(cls);
  if (!type) return "unknown class " + cls;
  op = type->FindOperation(name);
  if (!op) return cls + " has no operation " + name;
  if (op->takesArgument && !w.hasArgument) return w.call + " needs an argument";
  if (!op->takesArgument && w.hasArgument) return w.call + " takes no argument";
  return {};
}

// Matches the exact registered class, so a component of a derived class isn't found under its
// base; the first match wins.
engine::Component* ComponentOfType(engine::GameObject& o, const ComponentType& type) {
  for (const auto& c : o.components())
    if (ComponentRegistry::Global().Find(*c) == &type) return c.get();
  return nullptr;
}

// The call is bound by position: a later read of the same field may replace
// the list before the bindings run.
std::string ReadCall(const nlohmann::json& item, ActionList& list, size_t index,
                     FieldContext& ctx) {
  ActionList::Call& call = list.calls[index];
  Written w;
  std::string problem =
      item.is_string() ? ParseText(item.get<std::string>(), w) : ParseObject(item, w);
  if (!problem.empty()) return problem;
  const ComponentType* type = nullptr;
  problem = Resolve(w, type, call.operation);
  if (!problem.empty()) return problem;
  call.argument = w.argument;
  bool none = false;
  // The callback keeps a reference to the list, so the list must stay at the same address until it
  // has run.
  problem = ctx.Reference(
      w.target,
      [&list, index, type, op = call.operation](engine::GameObject& o) -> std::string {
        engine::Component* target = ComponentOfType(o, *type);
        if (!target) return "object " + o.name() + " has no " + type->name();
        // If the list was replaced meanwhile, the slot may be gone or hold another operation, and
        // a stale target mustn't be written there.
        if (index < list.calls.size() && list.calls[index].operation == op)
          list.calls[index].target = target;
        return {};
      },
      none);
  if (problem.empty() && none) return w.call + " has no target object";
  return problem;
}

}  // namespace

void ActionList::Invoke() const {
  for (const Call& c : calls)
    if (c.target && c.operation) c.operation->call(*c.target, c.argument);
}

std::string FieldCodec<ActionList>::Read(const nlohmann::json& j, ActionList& out,
                                         FieldContext& ctx) {
  nlohmann::json items = j.is_string() ? SplitList(j.get<std::string>()) : j;
  if (!items.is_array()) return "expected " + TypeName() + ", " + Got(j);
  // Slots are made up front because bindings address them by index.
  out.calls.assign(items.size(), ActionList::Call{});
  for (size_t i = 0; i < items.size(); ++i) {
    std::string problem = ReadCall(items[i], out, i, ctx);
    if (!problem.empty()) return "[" + std::to_string(i) + "]: " + problem;
  }
  return {};
}

void FieldCodec<ActionList>::Remap(ActionList& list, const engine::CloneMap& map) {
  for (ActionList::Call& c : list.calls) map.Fix(c.target);
}

void FieldCodec<ActionList>::Referents(const ActionList& list, std::vector<const void*>& out) {
  // Casting to void yields the start of the whole object, so the address is the same whichever
  // base the component is seen through.
  for (const ActionList::Call& c : list.calls)
    if (c.target) out.push_back(dynamic_cast<const void*>(c.target));
}

}  // namespace content
