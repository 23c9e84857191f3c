/*
 * Fades the two sprites of a sign up and down together, from a coroutine that steps one alpha per
 * frame and writes it to both.
 */
#include "level/base/WarningSign.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"

void WarningSign::Describe(content::TypeBuilder<WarningSign>& t) {
  t.Field("SignBoard", &WarningSign::SignBoard)
      .Field("Icon", &WarningSign::Icon)
      .Field("blinkSpeed", &WarningSign::blinkSpeed)
      .Field("minAlpha", &WarningSign::minAlpha)
      .Field("maxAlpha", &WarningSign::maxAlpha);
}

void WarningSign::Start() {
  // Owned by this component: it ends for good when the sign is deactivated.
  StartCoroutine(Pulse());
}

engine::Routine WarningSign::Pulse() {
  if (!SignBoard || !Icon) {
    engine::Log::Error("SignBoard or Icon is not assigned!");
    co_return;
  }
  float alpha = minAlpha;
  bool rising = true;
  while (true) {
    alpha += (rising ? blinkSpeed : -blinkSpeed) * engine::Time::DeltaTime();
    // Snapping to the limit drops the overshoot of a long frame, so the next step starts exactly
    // there. With the defaults, 0.3 to 1.0 at 1.5 per second takes about 0.47 s each way.
    if (alpha >= maxAlpha) {
      alpha = maxAlpha;
      rising = false;
    } else if (alpha <= minAlpha) {
      alpha = minAlpha;
      rising = true;
    }
    ApplyAlpha(alpha);
    co_await engine::NextFrame();
  }
}

void WarningSign::ApplyAlpha(float alpha) {
  // Clamped first because a value outside 0 to 1 would not fit the byte; 0.3 becomes 77 and 1.0
  // becomes 255.
  auto a = static_cast<uint8_t>(std::lround(engine::Clamp(alpha, 0.0f, 1.0f) * 255.0f));
  SignBoard->color.a = a;
  Icon->color.a = a;
}
