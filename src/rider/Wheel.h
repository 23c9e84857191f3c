#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}

/// Marks the rider's wheel so level objects can recognise it.
class Wheel : public content::Registered<Wheel> {
 public:
  static const content::ComponentType& kType;
};
