/*
 * Turns class names and JSON values into components and their fields. A field's reader is handed
 * this assembler and may call back Defer, which stores the reference with the place it came from
 * until every object is known. Finish must therefore come after the last AddObject and SetField;
 * it binds the references first and then checks the components made here for missing fields and
 * bad shapes.
 */
#include "platform/loader/ObjectAssembler.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ShapeCheck.h"

namespace content {
namespace {
// Every component takes "enabled": an animator that waits to be switched on.
constexpr std::string_view kEnabled = "enabled";
}  // namespace

ObjectAssembler::ObjectAssembler(LoadReport& report, TemplateLibrary& templates)
    : report_(report), templates_(templates) {}

void ObjectAssembler::Problem(const Where& w, std::string_view problem) {
  report_.Object(w.id, w.name, w.field, problem);
}

void ObjectAssembler::AddObject(int id, engine::GameObject& object) {
  // Id 0 stands for no object, so it is not registered and nothing can refer to it.
  if (id == 0) return;
  // The first object keeps a repeated id, so references still resolve to that one.
  if (!objects_.emplace(id, &object).second)
    Problem({id, object.name(), "id"}, "used by another object");
}

engine::Component* ObjectAssembler::AddComponent(engine::GameObject& object, int id,
                                                 std::string_view className,
                                                 std::string_view field) {
  const ComponentType* type = ComponentRegistry::Global().Find(className);
  if (!type) {
    Problem({id, object.name(), std::string(field)}, "unknown class " + std::string(className));
    return nullptr;
  }
  engine::Component* c = object.AddComponent(type->Create());
  // Finish goes through this list, so the component must still exist by then. The object's name is
  // copied as it is now; a later rename does not show in those reports.
  made_.emplace_back(c, Where{id, object.name(), type->name()});
  return c;
}

void ObjectAssembler::SetField(engine::Component& c, int id, std::string_view key,
                               const nlohmann::json& value) {
  const ComponentType* type = ComponentRegistry::Global().Find(c);
  // Set before the value is read, because Defer, called from inside the read, copies it to know
  // where the reference was written.
  current_ = {id, c.gameObject().name(), std::string(key)};
  const FieldDesc* field = type ? type->FindField(key) : nullptr;
  // A class that declares its own `enabled` field keeps it; only without one does the key switch
  // the component. This path returns before the check for repeated values, so the last `enabled`
  // wins.
  if (!field && key == kEnabled) {
    if (value.is_boolean())
      c.SetEnabled(value.get<bool>());
    else
      Problem(current_, "expected bool, " + Got(value));
    return;
  }
  if (!field) {
    Problem(current_, "unknown field");
    return;
  }
  // A second value would be read over the first, which may have bindings pending.
  if (!given_[&c].insert(field->name).second) {
    Problem(current_, "given twice");
    return;
  }
  // The field already counts as given here, so a value that fails to read is reported once and not
  // again by Finish as missing. An empty answer means success.
  std::string problem = field->read(c, value, *this);
  if (!problem.empty()) Problem(current_, problem);
}

engine::Component* ObjectAssembler::FindOnObject(engine::GameObject& object,
                                                 std::string_view className) {
  // This name is matched by C++ type, not by registry entry as the names below are.
  if (className == "Collider2D") return object.GetComponent<physics::Collider2D>();
  const ComponentType* type = ComponentRegistry::Global().Find(className);
  if (!type) return nullptr;
  // Registry entries are compared, not names, so an old class name still finds its component. With
  // several of one class the first is taken.
  for (const auto& c : object.components())
    if (ComponentRegistry::Global().Find(*c) == type) return c.get();
  return nullptr;
}

void ObjectAssembler::SetObjectField(engine::GameObject& object, int id, std::string_view key,
                                     const nlohmann::json& value, engine::Component* primary) {
  // "Ball/timeDelay" reaches a part of a template: the child at that path.
  if (size_t slash = key.rfind('/'); slash != std::string_view::npos) {
    // The split is at the last slash: `Ball/Arm/timeDelay` gives the path `Ball/Arm` and the key
    // `timeDelay`.
    std::string path(key.substr(0, slash));
    engine::Transform* child = object.transform().Find(path);
    if (!child) {
      Problem({id, object.name(), std::string(key)}, "object has no child " + path);
      return;
    }
    // The rest of the key has no slash, so this recurses once, but it may still be `Class.field`.
    // `primary` belongs to the outer object and is not passed on, while the outer id is kept for
    // reports.
    SetObjectField(child->gameObject(), id, key.substr(slash + 1), value, nullptr);
    return;
  }
  if (size_t dot = key.find('.'); dot != std::string_view::npos) {
    std::string_view cls = key.substr(0, dot);
    engine::Component* c = FindOnObject(object, cls);
    if (!c) {
      Problem({id, object.name(), std::string(key)}, "object has no " + std::string(cls));
      return;
    }
    SetField(*c, id, key.substr(dot + 1), value);
    return;
  }
  // The primary component is tried first and left out of the second pass, so it is not tried
  // twice.
  std::vector<engine::Component*> order;
  if (primary) order.push_back(primary);
  for (const auto& c : object.components())
    if (c.get() != primary) order.push_back(c.get());
  for (engine::Component* c : order) {
    const ComponentType* type = ComponentRegistry::Global().Find(*c);
    // Any registered component accepts `enabled`, so without a class prefix it switches the first
    // one in this order.
    if (type && (type->FindField(key) || key == kEnabled)) {
      SetField(*c, id, key, value);
      return;
    }
  }
  Problem({id, object.name(), std::string(key)}, "unknown field");
}

void ObjectAssembler::Defer(int id, std::function<std::string(engine::GameObject&)> bind) {
  pending_.push_back({id, std::move(bind), current_});
}

std::shared_ptr<const engine::GameObject> ObjectAssembler::LoadTemplate(const std::string& path,
                                                                        std::string& problem) {
  return templates_.Get(path, report_, problem);
}

DeferredTemplate::Build ObjectAssembler::DeferTemplate(const std::string& path,
                                                       std::string& problem) {
  // Resolve gives an empty string for a path that leaves the asset folder, which is reported like
  // a missing file.
  std::string file = templates_.Resolve(path);
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
    problem = "no template file " + path;
    return nullptr;
  }
  // Captures copies and not `this`, so the function can run after the assembler and its library
  // are gone. Each call reads the template anew.
  return [assets = templates_.assetsDir(), path](std::string& why) {
    TemplateLibrary library(assets);
    LoadReport report(path);
    auto root = library.Get(path, report, why);
    if (root) return root;
    std::string lines;
    for (const std::string& line : report.errors()) lines += line + "\n";
    // The local report ends with this call, so its lines are put in front of the reason handed
    // back.
    why = lines + why;
    return root;
  };
}

std::string ObjectAssembler::AssetPath(const std::string& path) {
  return templates_.Resolve(path);
}

void ObjectAssembler::Finish() {
  // A failed reference is reported and the rest are still bound, so one run shows all of them.
  for (Pending& p : pending_) {
    auto it = objects_.find(p.target);
    if (it == objects_.end()) {
      Problem(p.where, "no object with id " + std::to_string(p.target));
      continue;
    }
    std::string problem = p.bind(*it->second);
    if (!problem.empty()) Problem(p.where, problem);
  }
  pending_.clear();
  // Comes after the binding, so the checks see the fields in their final state.
  for (auto& [c, where] : made_) {
    const ComponentType* type = ComponentRegistry::Global().Find(*c);
    for (const FieldDesc& f : type->fields())
      if (f.required && !given_[c].count(f.name))
        Problem({where.id, where.name, f.name}, "missing required value");
    // Box2D asserts on shapes it cannot take; the file is told instead.
    if (auto* collider = dynamic_cast<const physics::Collider2D*>(c))
      if (physics::ColliderProblem p = physics::CheckCollider(*collider); !p.problem.empty())
        Problem({where.id, where.name, p.field}, p.problem);
  }
}

}  // namespace content
