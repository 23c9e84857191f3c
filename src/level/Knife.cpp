/*
 * Moves an object up and down between two heights in its parent's frame, with PingPong::Advance
 * giving the position between the ends for each frame.
 */
#include "level/Knife.h"

#include "level/PingPong.h"
#include "platform/content/Register.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

const content::ComponentType& Knife::kType = content::Register<Knife>("Knife")
                                                 .Field("StartPost", &Knife::StartPost)
                                                 .Field("EndPost", &Knife::EndPost)
                                                 .Field("SpeedLerp", &Knife::SpeedLerp)
                                                 .Field("isMove2End", &Knife::isMove2End)
                                                 .Field("tLerp", &Knife::tLerp);

void Knife::Start() {
  // Both ends take the object's own x, so only the authored y values matter and the motion stays
  // vertical.
  float x = transform().localPosition().x;
  StartPost.x = x;
  EndPost.x = x;
}

void Knife::Update() {
  float p = PingPong::Advance(tLerp, isMove2End, SpeedLerp, engine::Time::DeltaTime());
  transform().SetLocalPosition(engine::Vec2::Lerp(StartPost, EndPost, p));
}
