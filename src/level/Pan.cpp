/*
 * Registers the Pan marker by name, with no fields.
 */
#include "level/Pan.h"

#include "platform/content/Register.h"

const content::ComponentType& Pan::kType = content::Register<Pan>("Pan");
