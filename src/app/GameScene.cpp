#include "app/GameScene.h"

#include "app/LevelMode.h"
#include "app/MapMode.h"
#include "app/ScriptMode.h"
#include "app/UiDemoMode.h"
#include "app/CoreServices.h"

namespace app {

void BuildGameScene(engine::Engine& engine, AppContext& context) {
  app::AddCoreServices(engine, {context.dataDir, context.assetsDir, !context.headless});
  MapMode::BuildIfAsked(engine, context);
  UiDemoMode::BuildScreens(engine, context);
  LevelMode::BuildIfAsked(engine, context);
  ScriptMode::BuildIfAsked(engine, context);
}

}  // namespace app
