/*
 * Describes the marker with no fields, so there is nothing to set on it.
 */
#include "level/scenery/Physics.h"

#include "platform/content/TypeBuilder.h"

void Physics::Describe(content::TypeBuilder<Physics>&) {}
