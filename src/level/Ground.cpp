/*
 * Registers Ground as a content component under the name "Ground".
 */
#include "level/Ground.h"

#include "platform/content/Register.h"

const content::ComponentType& Ground::kType = content::Register<Ground>("Ground");
