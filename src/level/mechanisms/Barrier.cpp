/*
 * Counts down in Update and at each expiry flips isOpen, from which CheckStatus derives both
 * colour and collider. OpenBarrier and CloseBarrier change the flag without touching the
 * countdown, so the next timed Toggle inverts whatever they set.
 */
#include "level/mechanisms/Barrier.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/SpriteRenderer.h"

void Barrier::Describe(content::TypeBuilder<Barrier>& t) {
  t.Field("CollorOpen", &Barrier::CollorOpen)
      .Field("CollorClose", &Barrier::CollorClose)
      .Field("box", &Barrier::box, content::Required)
      .Field("sprite", &Barrier::sprite, content::Required)
      .Field("TimeResetState", &Barrier::TimeResetState)
      .Field("DelayTime", &Barrier::DelayTime)
      .Field("isOpen", &Barrier::isOpen)
      .Field("time", &Barrier::time)
      .Operation("OpenBarrier", &Barrier::OpenBarrier)
      .Operation("CloseBarrier", &Barrier::CloseBarrier)
      .Operation("Toggle", &Barrier::Toggle)
      .Operation("CheckStatus", &Barrier::CheckStatus);
}

void Barrier::Start() {
  // Passable at the start, whatever the authored look.
  isOpen = false;
  time = DelayTime;
}

void Barrier::Update() {
  time -= engine::Time::DeltaTime();
  // With DelayTime 0 the first frame of non-zero length already switches the barrier.
  if (time >= 0.0f) return;
  // The overshoot is dropped: if time reaches -0.03 with a period of 1, the next switch is still a
  // full second away.
  time = TimeResetState;
  Toggle();
}

void Barrier::Toggle() {
  isOpen = !isOpen;
  CheckStatus();
}

void Barrier::CheckStatus() {
  sprite->color = isOpen ? CollorOpen : CollorClose;
  // A set isOpen means a solid collider, despite the name.
  box->SetEnabled(isOpen);
}
