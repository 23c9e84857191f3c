#pragma once

#include "platform/content/Registered.h"

/// A marker that maps carry on loose physics props; it does nothing.
class Physics : public content::Registered<Physics> {
 public:
  static void Describe(content::TypeBuilder<Physics>& t);
};
