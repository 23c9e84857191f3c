#pragma once

#include <optional>

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

/// A post that holds its object up: drawn straight down from `from` to the
/// first solid static ground under it, with a foot plate where it stands;
/// with a `spread`, two posts that far apart joined by a beam at the top (a
/// gantry). Posts stand upright whatever the object's turn or scale, so a
/// swinging or sinking prop keeps its frame, and wherever a map places the
/// prop they reach the ground below. Drawing only: it asks the physics
/// world where the ground is and changes nothing.
class Mount : public content::Registered<Mount>, public render::Drawable {
 public:
  static void Describe(content::TypeBuilder<Mount>& t);

  /// Where the post starts (the beam's middle): world units from the object's origin.
  engine::Vec2 from;
  /// Distance between the two posts of a gantry (0: one post).
  float spread = 0.0f;
  float width = 0.7f;
  /// Width of the foot plate (0: none).
  float foot = 2.4f;
  /// The farthest it looks for ground; with none it reaches this far.
  float reach = 120.0f;
  render::Color color = render::Color::Hex(0x434a51);
  render::Color light = render::Color::Hex(0x6f7880);
  /// Orders it among the pictures of the world (behind its prop by default).
  int sortingOrder = -3;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override;

  /// Where the first post stands (world units), once it has been drawn.
  std::optional<engine::Vec2> footing() const { return posts_[0].foot; }

 private:
  struct Post {
    std::optional<engine::Vec2> top, foot;
  };
  void Fit(Post& post, engine::Vec2 top) const;
  void DrawPost(render::Renderer& r, const Post& post);

  Post posts_[2];
  render::Mesh mesh_;
};
