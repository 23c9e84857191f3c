/*
 * Adds the attribution adapter to the registry with dots where C++ writes `::`.
 */
#include "services/ServicesComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "services/BFAdjustAdapter.h"

void RegisterServicesComponents(content::ComponentRegistry& r) {
  r.Add<Brightfold::Attribution::BFAdjustAdapter>("Brightfold.Attribution.BFAdjustAdapter");
}
