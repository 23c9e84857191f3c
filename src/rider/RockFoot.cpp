/*
 * Registers RockFoot as a content type under the name "RockFoot" during static initialization.
 */
#include "rider/RockFoot.h"

#include "platform/content/Register.h"

const content::ComponentType& RockFoot::kType = content::Register<RockFoot>("RockFoot");
