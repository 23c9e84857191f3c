/*
 * The first trigger contact, by any collider, clears `isMoveAble`, then starts the animation state
 * from its beginning and plays the clip; a pulley authored with the flag false ignores contacts.
 */
#include "level/mechanisms/Pulley.h"

#include "level/base/HazardFx.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"

void Pulley::Describe(content::TypeBuilder<Pulley>& t) {
  t.Field("anim", &Pulley::anim, content::Required)
      .Field("StateName", &Pulley::StateName, content::Required)
      .Field("isMoveAble", &Pulley::isMoveAble)
      .Field("clip", &Pulley::clip);
}

void Pulley::OnTriggerEnter2D(physics::Collider2D&) {
  if (!isMoveAble) return;
  isMoveAble = false;
  anim->SetEnabled(true);
  anim->Play(StateName, -1, 0.0f);
  HazardFx::Play(clip);
}
