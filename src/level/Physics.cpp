/*
 * Registers the Physics marker by name, with no fields.
 */
#include "level/Physics.h"

#include "platform/content/Register.h"

const content::ComponentType& Physics::kType = content::Register<Physics>("Physics");
