#pragma once

#include "platform/content/Registered.h"

/// Marks the rider object that level objects recognise as the rider.
class ChacracterJump : public content::Registered<ChacracterJump> {
 public:
};
