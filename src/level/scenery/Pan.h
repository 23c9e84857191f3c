#pragma once

#include "platform/content/Registered.h"

/// A marker that maps carry on pans; it does nothing.
class Pan : public content::Registered<Pan> {
 public:
  static void Describe(content::TypeBuilder<Pan>& t);
};
