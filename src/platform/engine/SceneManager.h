#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

/// Progress of a background scene load. With `allowSceneActivation` false the
/// load holds at 0.9 until it is set.
struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
  bool allowSceneActivation = true;
};

/// Scenes by name. A scene is a function that builds its objects; switching
/// destroys every object not kept across scene changes, then activates the new
/// scene's objects, at the end of the frame.
class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void Register(const std::string& name, Builder build);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  /// Switches at the end of this frame.
  void LoadScene(const std::string& name);
  /// Builds the scene in the background on the next frame end; activates once
  /// `allowSceneActivation` is true.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return active_; }

  /// Called by the engine at the end of every frame.
  void EndFrame();

 private:
  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pending_;
  bool built_ = false;
  std::shared_ptr<AsyncOperation> op_;
};

}  // namespace engine
