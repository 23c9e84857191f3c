#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}

/// A marker that maps carry on pans; it does nothing.
class Pan : public content::Registered<Pan> {
 public:
  static const content::ComponentType& kType;
};
