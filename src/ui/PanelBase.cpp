/*
 * Opens and closes a screen by starting its element animations together and waiting on one
 * unscaled tween as long as the longest of them. Opening switches the object on before the
 * animations start; closing switches it off only on completion, then runs the caller's callback.
 * Both directions share one count of moves in flight.
 */
#include "ui/PanelBase.h"

#include <algorithm>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "ui/ButtonBase.h"
#include "ui/UIElementAnim.h"

void PanelBase::Start() {
  AddEvent();
}

void PanelBase::OnDestroy() {
  RemoveEvent();
}

void PanelBase::ActiveMe(Callback callBack) {
  IsShowing = true;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  Show([callBack] {
    if (callBack) callBack();
  });
}

void PanelBase::DeActiveMe(Callback callBack) {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  Hide([this, callBack] {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    // Cleared before the callback, so a callback that reopens the screen does not have its
    // `IsShowing` overwritten.
    IsShowing = false;
    if (callBack) callBack();
  });
}

void PanelBase::AddEvent() {
  if (btnHome) btnHome->AddEvent(ui::Action(this, &PanelBase::HomeOnClick));
}

void PanelBase::RemoveEvent() {
  if (btnHome) btnHome->RemoveEvent(ui::Action(this, &PanelBase::HomeOnClick));
}

void PanelBase::Show(Callback done) {
  float longest = 0;
  for (const engine::Ref<UIElementAnim>& anim : m_elementAnims) {
    if (!anim) continue;
    longest = std::max(longest, anim->Duration());
    anim->Show();
  }
  // Elements of 0.2 s and 0.5 s give a wait of 0.5 s; with no elements the wait is 0.
  AfterLongest(longest, Moving(std::move(done)));
}

void PanelBase::Hide(Callback done) {
  float longest = 0;
  for (const engine::Ref<UIElementAnim>& anim : m_elementAnims) {
    if (!anim) continue;
    longest = std::max(longest, anim->Duration());
    anim->Hide();
  }
  AfterLongest(longest, Moving(std::move(done)));
}

PanelBase::Callback PanelBase::Moving(Callback done) {
  ++moving_;
  engine::Ref<PanelBase> self = this;
  return [self, done = std::move(done)] {
    // The count drops before `done`, so the callback no longer sees its own move; if the panel is
    // gone, `done` still runs.
    if (PanelBase* panel = self.get()) --panel->moving_;
    done();
  };
}

void PanelBase::AfterLongest(float duration, Callback done) {
  long startFrame = engine::Time::FrameCount();
  auto t = tween::To([] { return 0.0f; }, [](float) {}, duration, duration);
  t->SetUpdate(true).SetTarget(this).OnComplete([this, startFrame, done = std::move(done)] {
    // A tween made during a frame is advanced in that same frame; a
    // completion is still never delivered before the next one.
    if (engine::Time::FrameCount() == startFrame)
      tween::DelayedCall(*this, 0, done, true);
    else
      done();
  });
}

void PanelBase::Describe(content::TypeBuilder<PanelBase>& t) {
  t.Field("btnHome", &PanelBase::btnHome)
      .Field("scrollRect", &PanelBase::scrollRect)
      .Field("m_elementAnims", &PanelBase::m_elementAnims);
}
