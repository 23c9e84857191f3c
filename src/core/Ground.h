#pragma once

#include "platform/content/Registered.h"

/// Marks a scene object as ground: the rider's ground sensor and level
/// objects look for it on the object they touch.
class Ground : public content::Registered<Ground> {
 public:
};
