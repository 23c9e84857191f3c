#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

/// Tells the page around the game what it shows, once per frame and only on a
/// change: the scene on screen, and whether a level is being played (the
/// screen is kept on for it).
class PageReport {
 public:
  void Update(engine::Engine& engine);

  /// The scene the run starts in, built before any switch names it: the boot
  /// scene, or the game scene when the command line starts there.
  std::string firstScene = "Boot";

 private:
  std::string scene_;
  bool awake_ = false;
};

}  // namespace app
