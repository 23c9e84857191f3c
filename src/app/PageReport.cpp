#include "app/PageReport.h"

#include "core/GamePlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/host/Host.h"

namespace app {

void PageReport::Update(engine::Engine& engine) {
  const std::string& active = engine.scenes().activeScene();
  const std::string& scene = active.empty() ? firstScene : active;
  if (scene != scene_) {
    scene_ = scene;
    host::ShowScene(scene_);
  }
  // A paused run or a result screen stops game time: nobody is riding then.
  bool awake = GamePlay::Instance && GamePlay::Instance->IsPlaying && engine::Time::TimeScale() > 0;
  if (awake != awake_) {
    awake_ = awake;
    host::KeepScreenAwake(awake_);
  }
}

}  // namespace app
