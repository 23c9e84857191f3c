#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// Builds the one screen root of the game scene: a canvas with the UI input
/// dispatcher, every screen file loaded once as its children, the
/// frame-rate label on top, and `UIManager`, which registers the screens and
/// opens the first one.
class ScreenRoot {
 public:
  /// The screens of the game: every `*.json` directly in `uiDir`, by name,
  /// except that the result, the pop-ups and the no-connection notice come
  /// last (drawn on top) in a fixed order.
  static std::vector<std::string> ScreenFiles(const std::string& uiDir);
  /// Loads `files` (screen files) under a new root. A screen with problems
  /// is left out, each problem logged as an error. Returns the root.
  /// `chooseFirstScreen` false: the caller opens the first screen.
  static engine::GameObject* Build(engine::Engine& engine, const std::vector<std::string>& files,
                                   bool chooseFirstScreen = true);
  /// A canvas with its input dispatcher and `files` loaded below it, without
  /// the screen registry (the boot scene's splash). Files the screens name
  /// (a skeleton) are found under `assetsDir`.
  static engine::GameObject* BuildCanvas(engine::Engine& engine,
                                         const std::vector<std::string>& files,
                                         const std::string& assetsDir = {});
  /// Makes `--validate-assets` check the screens under assets/ui.
  static void AddToValidator();
};
