#pragma once

#include "platform/content/Registered.h"

namespace engine {
class GameObject;
}

/// Hides the intact bone for good once it has broken.
class BoneBreakControl : public content::Registered<BoneBreakControl> {
 public:
  static void Describe(content::TypeBuilder<BoneBreakControl>& t);

  bool isHandBreaked = false;
  /// The intact bone.
  engine::GameObject* hand = nullptr;

  void LateUpdate() override;
};
