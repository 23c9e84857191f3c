#pragma once

#include "platform/content/Registered.h"

/// Marks the rider's wheel so level objects can recognise it.
class Wheel : public content::Registered<Wheel> {
 public:
};
