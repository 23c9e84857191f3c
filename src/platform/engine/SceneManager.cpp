/*
 * Keeps at most one pending scene switch and carries it out at the end of a frame in two stages.
 * The builder first fills the engine's staging area; once activation is allowed, the old scene is
 * destroyed and the staged objects go live. Both stages can fall within one EndFrame.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder build) {
  builders_[name] = std::move(build);
}

void SceneManager::LoadScene(const std::string& name) {
  LoadSceneAsync(name)->allowSceneActivation = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  op_ = std::make_shared<AsyncOperation>();
  if (!Has(name)) {
    Log::Errorf("Scene '{}' couldn't be loaded because it is not registered", name);
    op_->isDone = true;
    return op_;
  }
  pending_ = name;
  built_ = false;
  return op_;
}

void SceneManager::EndFrame() {
  if (pending_.empty()) return;
  if (!built_) {
    // Build the new scene's objects now, held inactive until activation.
    engine_.BeginStaging();
    builders_[pending_](engine_);
    engine_.EndStaging();
    built_ = true;
    op_->progress = 0.9f;
  }
  // A held load comes back here every frame; built_ keeps the builder from running twice.
  if (!op_->allowSceneActivation) return;
  engine_.DestroyScene();
  engine_.ActivateStaged();
  active_ = pending_;
  pending_.clear();
  op_->progress = 1.0f;
  op_->isDone = true;
}

}  // namespace engine
