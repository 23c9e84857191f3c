#include "app/GameScene.h"

#include "app/FpsReadout.h"

namespace app {

void BuildGameScene(engine::Engine& engine, AppContext& context) {
  (void)context;
  engine::GameObject* root = engine.CreateObject("Game");
  root->AddComponent<FpsReadout>();
}

}  // namespace app
