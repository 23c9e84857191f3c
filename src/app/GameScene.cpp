#include "app/GameScene.h"

#include "app/FpsReadout.h"
#include "app/MapMode.h"
#include "core/CoreServices.h"

namespace app {

void BuildGameScene(engine::Engine& engine, AppContext& context) {
  core::AddCoreServices(engine, {context.dataDir, context.assetsDir, !context.headless});
  engine::GameObject* root = engine.CreateObject("Game");
  root->AddComponent<FpsReadout>();
  MapMode::BuildIfAsked(engine, context);
}

}  // namespace app
