#pragma once

#include "platform/content/Registered.h"

/// Marks a foot of the rider.
class RockFoot : public content::Registered<RockFoot> {
 public:
};
