/*
 * Plays a collapse animation and its sound on request, keeping no state of its own.
 */
#include "level/mechanisms/Bridge.h"

#include "audio/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"

void Bridge::Describe(content::TypeBuilder<Bridge>& t) {
  t.Field("animator", &Bridge::animator, content::Required)
      .Field("par", &Bridge::par)
      .Field("clip", &Bridge::clip)
      .Operation("Collapse", &Bridge::Collapse);
}

void Bridge::Collapse() {
  // The animator may be authored disabled, so it is enabled before it is asked to play.
  animator->SetEnabled(true);
  // Start time zero rewinds the animation on a repeated call.
  animator->Play("BridgeCollapse", -1, 0.0f);
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(clip, false);
}
