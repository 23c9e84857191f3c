#include "app/GameScene.h"

#include "ads/AdsGameScene.h"
#include "app/CoreServices.h"
#include "app/LevelMode.h"
#include "app/MapMode.h"
#include "app/RunRecorder.h"
#include "app/ScriptMode.h"
#include "app/UiDemoMode.h"
#include "rewards/HomeScreen.h"
#include "ui/ScreenRoot.h"
#include "ui/UIManager.h"

namespace app {

void BuildGameScene(engine::Engine& engine, AppContext& context) {
  app::AddCoreServices(engine, {context.dataDir, context.assetsDir, context.audible});
  engine.CreateObject("AdsGameScene")->AddComponent<AdsGameScene>();
  if (context.options.Has("map")) return MapMode::BuildIfAsked(engine, context);
  if (!UiDemoMode::BuildIfAsked(engine, context)) {
    if (!LevelMode::LoadFlow(engine, context)) {
      context.exitCode = 1;
      return;
    }
    // A level asked for on the command line starts at once, without home.
    ScreenRoot::Build(engine, ScreenRoot::ScreenFiles(context.assetsDir + "/ui"),
                      !LevelMode::IsAsked(context.options));
    if (UIManager* screens = UIManager::Instance) homescreen::WireNativeAd(*screens);
    // A replay from the command line is not the player's run.
    if (!context.options.Has("replay"))
      RunRecorder::AddTo(engine, context.dataDir, context.virtualClock);
    LevelMode::BuildIfAsked(engine, context);
  }
  ScriptMode::BuildIfAsked(engine, context);
}

}  // namespace app
