/*
 * Resolves the names found in screen data to objects of the element tree and to asset paths.
 * `Reference` checks the JSON value, looks the name up through `FindElement` and hands the object
 * to the caller's `bind`. Templates are refused, since screens have none.
 */
#include "platform/ui/ScreenContext.h"

#include <nlohmann/json.hpp>

#include "platform/content/AssetPath.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/GameObject.h"

namespace ui {
namespace {
// Depth first, starting with `o` itself; among duplicate names the first one met wins.
engine::GameObject* Search(engine::GameObject& o, const std::string& name) {
  if (o.name() == name) return &o;
  const engine::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (engine::GameObject* hit = Search(t.GetChild(i)->gameObject(), name)) return hit;
  return nullptr;
}
}  // namespace

engine::GameObject* ScreenContext::FindElement(const std::string& name) const {
  if (name.find('/') != std::string::npos) {
    engine::Transform* t = screen_.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  if (engine::GameObject* below = Search(element_, name)) return below;
  return Search(screen_, name);
}

std::string ScreenContext::Reference(const nlohmann::json& value, Bind bind, bool& none) {
  if (!value.is_string()) return "expected an element name, " + content::Got(value);
  const std::string name = value.get<std::string>();
  // An empty name is a deliberate "no object": `none` is set, `bind` is not called and no problem
  // is returned. Elsewhere a non-empty result is the problem text.
  none = name.empty();
  if (none) return {};
  engine::GameObject* o = FindElement(name);
  if (!o) return "no element named \"" + name + "\"";
  return bind(*o);
}

std::shared_ptr<const engine::GameObject> ScreenContext::LoadTemplate(const std::string& path,
                                                                      std::string& problem) {
  problem = "screens name no templates (" + path + ")";
  return nullptr;
}

std::string ScreenContext::AssetPath(const std::string& path) {
  return content::AssetUnder(assetsDir_, path);
}

}  // namespace ui
