#include "ui/ChacracterInHome.h"

#include "platform/engine/Time.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/RectTransform.h"

void ChacracterInHome::FixedUpdate() {
  t += engine::Time::FixedDeltaTime() * Speed;
  rect->SetAnchoredPosition(StartPos + (EndPos - StartPos) * engine::Clamp(t, 0, 1));
  if (t > 1) t = 0;
}

void ChacracterInHome::Bind(ui::Binder& b) {
  b.Value("StartPos", StartPos);
  b.Value("EndPos", EndPos);
  b.Ref("rect", rect);
  b.Value("Speed", Speed);
}
