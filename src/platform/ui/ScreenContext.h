#pragma once

#include <string>

#include "platform/content/FieldContext.h"

namespace engine {
class GameObject;
}

namespace ui {

/// How screen data names things while a component's fields are read: a
/// reference is an element name, looked for below the component's own
/// element first, then in the whole screen; a path "Frame/btnPlay" is taken
/// from the screen root. Files named by fields lie in the asset folder.
class ScreenContext : public content::FieldContext {
 public:
  ScreenContext(engine::GameObject& element, engine::GameObject& screen, std::string assetsDir)
      : element_(element), screen_(screen), assetsDir_(std::move(assetsDir)) {}

  std::string Reference(const nlohmann::json& value, Bind bind, bool& none) override;
  std::shared_ptr<const engine::GameObject> LoadTemplate(const std::string& path,
                                                         std::string& problem) override;
  std::string AssetPath(const std::string& path) override;
  /// The element named `name` (see the class comment), or null.
  engine::GameObject* FindElement(const std::string& name) const;

 private:
  engine::GameObject& element_;
  engine::GameObject& screen_;
  std::string assetsDir_;
};

}  // namespace ui
