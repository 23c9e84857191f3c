#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}

/// A pulsing decoration: it stretches to eight times its height over five
/// seconds and back, for ever.
class T : public content::Registered<T> {
 public:
  static const content::ComponentType& kType;

  void Start() override;
};
