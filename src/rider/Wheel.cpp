/*
 * Registers Wheel as a content type under the name "Wheel" during static initialization.
 */
#include "rider/Wheel.h"

#include "platform/content/Register.h"

const content::ComponentType& Wheel::kType = content::Register<Wheel>("Wheel");
