/*
 * Ties each component class to the string that content uses for it. A class can be renamed in
 * code, but its string must stay as existing content has it.
 */
#include "core/CoreComponents.h"

#include "core/GameManager.h"
#include "core/Ground.h"
#include "core/GamePlay.h"
#include "core/MapBase.h"
#include "core/MapController.h"
#include "core/TimeScaleManager.h"
#include "platform/content/ComponentRegistry.h"

void RegisterCoreComponents(content::ComponentRegistry& r) {
  r.Add<GameManager>("GameManager");
  r.Add<Ground>("Ground");
  r.Add<GamePlay>("GamePlay");
  r.Add<MapBase>("MapBase");
  r.Add<MapController>("MapController");
  r.Add<TimeScaleManager>("TimeScaleManager");
}
