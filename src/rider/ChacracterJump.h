#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}

/// Marks the rider object that level objects recognise as the rider.
class ChacracterJump : public content::Registered<ChacracterJump> {
 public:
  static const content::ComponentType& kType;
};
