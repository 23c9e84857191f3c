#pragma once

namespace engine {

/// The engine's clocks for the current frame. Read through `Time`.
struct TimeState {
  static constexpr float kFixedStep = 0.02f;
  /// The longest scaled frame time fed to the physics accumulator, so a stall
  /// never triggers a spiral of catch-up steps.
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // scaled, capped
  float unscaledDeltaTime = 0.0f;  // real
  double time = 0.0;               // scaled time since start
  double unscaledTime = 0.0;       // real frame time since start
  double fixedTime = 0.0;
  double accumulator = 0.0;
  long frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
};

}  // namespace engine
