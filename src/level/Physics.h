#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}

/// A marker that maps carry on loose physics props; it does nothing.
class Physics : public content::Registered<Physics> {
 public:
  static const content::ComponentType& kType;
};
