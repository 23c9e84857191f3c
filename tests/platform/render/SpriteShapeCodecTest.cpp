/*
 * Reads colours and sprite shapes from JSON and checks both the values and the refusals. A reader
 * writes its result through a reference and returns a message, empty on success. Colours go
 * straight through their codec, while shapes go through the `shapes` field, looked up by name in
 * the sprite renderer's description.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentType.h"
#include "platform/content/TableContext.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeCodec.h"

namespace {

using content::FieldCodec;
using render::Color;

TEST(RenderCodecs, ColoursInEveryAcceptedFormAndTheRefusals) {
  contenttest::TableContext ctx;
  // Six hex digits are red, green and blue with full alpha. In "#80ff8000" the leading 80 is the
  // alpha, 128, and ff is the red. In a list of numbers the alpha comes last, and is 255 when left
  // out.
  const std::vector<std::pair<nlohmann::json, Color>> good = {
      {"#ff8000", {255, 128, 0, 255}},
      {"#80ff8000", {255, 128, 0, 128}},  // Tiled: alpha first
      {{10, 20, 30}, {10, 20, 30, 255}},
      {{10, 20, 30, 40}, {10, 20, 30, 40}},
  };
  for (const auto& [j, want] : good) {
    Color c;
    EXPECT_EQ(FieldCodec<Color>::Read(j, c, ctx), "") << j;
    EXPECT_EQ(c, want) << j;
  }
  // Refused in turn: no leading #, digits that are not hexadecimal, too few numbers, and 300,
  // which is above a channel's 255.
  for (const nlohmann::json& j : {nlohmann::json("ff8000"), nlohmann::json("#ff80zz"),
                                  nlohmann::json({1, 2}), nlohmann::json({1, 2, 300})}) {
    Color c;
    EXPECT_NE(FieldCodec<Color>::Read(j, c, ctx), "") << j;
  }
}

TEST(RenderCodecs, ShapesReadThroughTheSpriteRendererField) {
  contenttest::TableContext ctx;
  render::SpriteRenderer sprite;
  const content::FieldDesc* f = content::FieldsOf<render::SpriteRenderer>().FindField("shapes");
  // Fatal on failure, because `f` is dereferenced below.
  ASSERT_NE(f, nullptr);
  auto shapes = nlohmann::json::parse(R"([
    {"shape": "poly", "points": [[0, 0], [1, 0], [0.5, 2]], "color": "#c8d0d8",
     "repeat": 4, "step": [1, 0]},
    {"shape": "ring", "center": [0, 1], "radius": 0.4, "width": 0.1}
  ])");
  ASSERT_EQ(f->read(sprite, shapes, ctx), "");
  ASSERT_EQ(sprite.shapes.size(), 2u);
  EXPECT_EQ(sprite.shapes[0].kind, render::SpriteShape::Kind::Polygon);
  EXPECT_EQ(sprite.shapes[0].repeat, 4);
  // c8, d0 and d8 are 200, 208 and 216 in decimal.
  EXPECT_EQ(sprite.shapes[0].color, (Color{200, 208, 216, 255}));
  EXPECT_EQ(sprite.shapes[1].kind, render::SpriteShape::Kind::Ring);
  EXPECT_FLOAT_EQ(sprite.shapes[1].radius, 0.4f);

  // Messages are compared whole. Each begins with the bad shape's index, here 0 because each list
  // holds one shape.
  const std::vector<std::pair<const char*, std::string>> bad = {
      {R"([{"shape": "star"}])",
       "[0]: shape: expected poly, rect, circle, ring or line, got \"star\""},
      {R"([{"shape": "poly", "points": [[0, 0], [1, 1]]}])", "[0]: points: too few for a poly"},
      {R"([{"shape": "circle", "radius": "big"}])", "[0]: radius: expected float, got \"big\""},
      {R"([{"shape": "rect", "colour": "#fff"}])", "[0]: unknown key colour"},
      {R"([{"shape": "rect", "repeat": 0}])", "[0]: repeat: must be at least 1"},
  };
  for (const auto& [text, problem] : bad)
    EXPECT_EQ(f->read(sprite, nlohmann::json::parse(text), ctx), problem) << text;
}

}  // namespace
