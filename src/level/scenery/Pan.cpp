/*
 * Describes the marker with no fields, so there is nothing to set on it.
 */
#include "level/scenery/Pan.h"

#include "platform/content/TypeBuilder.h"

void Pan::Describe(content::TypeBuilder<Pan>&) {}
