#pragma once

#include <cstdint>
#include <string>

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace render {

/// A text label placed in the world (a coin's "+10"), centred on its object
/// and `size` world units tall. `alpha` fades it on top of `color`'s own.
class WorldText : public content::Registered<WorldText>, public Drawable {
 public:
  static void Describe(content::TypeBuilder<WorldText>& t);

  std::string text;
  /// A string-table id: the label reads its text, in the player's language,
  /// in place of `text`.
  std::string key;
  float size = 2.0f;
  Color color;
  float alpha = 1.0f;
  int sortingOrder = 10;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(DrawLayer::World) + sortingOrder; }
  /// What the label reads now.
  const std::string& Shown();

 private:
  std::string resolved_;
  uint32_t generation_ = 0;
};

}  // namespace render
