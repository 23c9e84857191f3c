#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}
namespace engine {
class GameObject;
}

/// Hides the intact bone for good once it has broken.
class BoneBreakControl : public content::Registered<BoneBreakControl> {
 public:
  static const content::ComponentType& kType;

  bool isHandBreaked = false;
  /// The intact bone.
  engine::GameObject* hand = nullptr;

  void LateUpdate() override;
};
