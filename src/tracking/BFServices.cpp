/*
 * Gives its object a `BFAttribution` on `Awake` and, on `Start`, asks the engine to keep that
 * object across scene loads.
 */
#include "tracking/BFServices.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tracking/BFAttribution.h"

namespace Brightfold {

void BFServices::Awake() {
  AddAttribution();
}

void BFServices::Start() {
  if (!_dontDestroy) return;
  if (engine::Engine* e = gameObject().engine()) e->DontDestroyOnLoad(&gameObject());
}

void BFServices::AddAttribution() {
  // A second one would subscribe and report again alongside the first.
  if (gameObject().GetComponent<BFAttribution>()) {
    engine::Log::Error("BFAttribution has already added.");
    return;
  }
  gameObject().AddComponent<BFAttribution>();
}

}  // namespace Brightfold
