#pragma once

#include <vector>

#include "platform/render/ParticleBurst.h"
#include "platform/ui/Graphic.h"

namespace ui {

/// How the pieces of a UI particle effect look.
enum class ParticleShape { Dot, Confetti, Sparkle };

/// A burst of small pieces on a screen (a coin's landing flash, win
/// confetti): `Play` throws `count` pieces from the element's centre in a fan
/// around `angle`; they fall with `gravity`, spin, shrink and fade over
/// `lifetime`. Canvas pixels; real time by default, so it plays while the
/// game is frozen behind a result screen.
class ParticleEffect : public engine::ComponentOf<ParticleEffect, Graphic> {
 public:
  ParticleEffect() { raycastTarget = false; }

  ParticleShape shape = ParticleShape::Sparkle;
  int count = 16;
  float lifetime = 0.6f;
  float minSpeed = 120;
  float maxSpeed = 360;
  /// Centre of the fan in degrees: 0 to the right, 90 up the screen.
  float angle = 90;
  /// Full width of the fan in degrees (360: every way).
  float spread = 360;
  /// Pixels per second squared, y pointing down.
  engine::Vec2 gravity{0, 600};
  float startSize = 14;
  float endSize = 4;
  /// Each piece takes one of these colours in turn; `color` when empty.
  std::vector<Color> palette;
  bool useUnscaledTime = true;

  /// Adds a burst at the element's current centre.
  void Play();
  void Stop() { burst_.Clear(); }
  bool isPlaying() const { return !burst_.pieces().empty(); }
  size_t particleCount() const { return burst_.pieces().size(); }

  void Update() override;
  void OnDisable() override { Stop(); }
  void DrawGraphic(render::Renderer& r, float alpha) override;

 private:
  void DrawPiece(render::Renderer& r, const render::ParticleBurst::Piece& p, float size,
                 Color c) const;
  render::ParticleBurst burst_;
};

}  // namespace ui
