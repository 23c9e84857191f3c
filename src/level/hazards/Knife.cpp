/*
 * Moves a blade between two local points, taking its place each frame from a back-and-forth
 * progress value.
 */
#include "level/hazards/Knife.h"

#include "level/base/PingPong.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void Knife::Describe(content::TypeBuilder<Knife>& t) {
  t.Field("StartPost", &Knife::StartPost)
      .Field("EndPost", &Knife::EndPost)
      .Field("SpeedLerp", &Knife::SpeedLerp)
      .Field("isMove2End", &Knife::isMove2End)
      .Field("tLerp", &Knife::tLerp);
}

void Knife::Start() {
  // Giving both ends the same x keeps the interpolation vertical in local space; the authored y
  // values set the range of the slide.
  float x = transform().localPosition().x;
  StartPost.x = x;
  EndPost.x = x;
}

void Knife::Update() {
  float p = PingPong::Advance(tLerp, isMove2End, SpeedLerp, engine::Time::DeltaTime());
  transform().SetLocalPosition(engine::Vec2::Lerp(StartPost, EndPost, p));
}
