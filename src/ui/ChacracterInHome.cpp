/*
 * Slides an element in a straight line from `StartPos` to `EndPos`, one physics step at a time,
 * then starts over.
 */
#include "ui/ChacracterInHome.h"

#include "platform/content/TypeBuilder.h"

#include "platform/engine/Time.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/RectTransform.h"

void ChacracterInHome::FixedUpdate() {
  // At the default speed of 0.1 a crossing takes 10 seconds.
  t += engine::Time::FixedDeltaTime() * Speed;
  // The clamp stops a step past 1 from overshooting `EndPos`.
  rect->SetAnchoredPosition(StartPos + (EndPos - StartPos) * engine::Clamp(t, 0, 1));
  if (t > 1) t = 0;
}

void ChacracterInHome::Describe(content::TypeBuilder<ChacracterInHome>& t) {
  t.Field("StartPos", &ChacracterInHome::StartPos)
      .Field("EndPos", &ChacracterInHome::EndPos)
      .Field("rect", &ChacracterInHome::rect, content::Required)
      .Field("Speed", &ChacracterInHome::Speed);
}
