#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}

/// Marks a foot of the rider.
class RockFoot : public content::Registered<RockFoot> {
 public:
  static const content::ComponentType& kType;
};
