/*
 * Samples the alpha of a warning sign's two pictures at chosen moments of its pulse, and checks
 * the error logged when one picture is missing. Alpha is stored as a byte, so the readings are
 * scaled to 0 to 1 and compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "level/LevelScene.h"
#include "level/base/WarningSign.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace {

float Alpha(const render::SpriteRenderer* s) {
  return static_cast<float>(s->color.a) / 255.0f;
}

TEST(WarningSign, PulsesBetweenItsAlphasUntilDeactivatedForGood) {
  leveltest::LevelScene s;
  engine::GameObject* o = s.w.engine.CreateObject("Sign");
  auto* sign = o->AddComponent<WarningSign>();
  sign->SignBoard = o->CreateChild("Board")->AddComponent<render::SpriteRenderer>();
  sign->Icon = o->CreateChild("Icon")->AddComponent<render::SpriteRenderer>();
  s.Step();
  EXPECT_NEAR(Alpha(sign->Icon), 0.33f, 0.035f) << "from the minimum, rising";
  s.Run(0.4);
  EXPECT_NEAR(Alpha(sign->SignBoard), 0.93f, 0.035f);
  s.Run(0.2);
  // At the 0.6 gained over the last 0.4 s, another 0.2 s would carry the alpha past 1, so 0.79 is
  // already on the way down.
  EXPECT_NEAR(Alpha(sign->SignBoard), 0.79f, 0.035f) << "turned at the maximum";
  EXPECT_EQ(sign->SignBoard->color.a, sign->Icon->color.a);
  s.Run(1.0);
  EXPECT_GE(Alpha(sign->Icon), 0.29f);

  o->SetActive(false);
  uint8_t held = sign->Icon->color.a;
  o->SetActive(true);
  s.Run(0.5);
  EXPECT_EQ(sign->Icon->color.a, held) << "the loop does not start again";
}

TEST(WarningSign, AMissingPictureIsLogged) {
  leveltest::LevelScene s;
  engine::LogCapture log;
  auto* sign = s.w.engine.CreateObject("Sign")->AddComponent<WarningSign>();
  sign->SignBoard = s.w.engine.CreateObject("Board")->AddComponent<render::SpriteRenderer>();
  s.Run(0.2);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"SignBoard or Icon is not assigned!"});
  // One missing picture stops the pulse altogether: the board that is assigned keeps its full
  // alpha.
  EXPECT_EQ(sign->SignBoard->color.a, 255);
}

}  // namespace
