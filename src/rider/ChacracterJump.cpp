/*
 * Registers the marker component under its name during static initialisation.
 */
#include "rider/ChacracterJump.h"

#include "platform/content/Register.h"

const content::ComponentType& ChacracterJump::kType =
    content::Register<ChacracterJump>("ChacracterJump");
