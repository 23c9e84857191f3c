/*
 * Loads the game scene in the background behind a timed progress bar, with a wheel moving along it
 * and a logo animation. The bar follows the clock, not the load: the scene is held back until the
 * fill tween completes and OnBarFull lets it activate. Update pauses both tweens while the
 * no-internet panel shows, which also delays the scene, and it handles the idle animation, the
 * tick sounds and the repeated checks for an ad.
 */
#include "ui/Loading.h"

#include <algorithm>

#include "ads/AdmobAOAManager.h"
#include "ads/AdsManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "ui/ScreenServices.h"
#include "uistate/PanelNoInternetState.h"

namespace {
constexpr const char* kIntro = "logo_intro_2";
constexpr const char* kIdle = "logo_idle";
constexpr int kBarQuarters = 4;
}  // namespace

void Loading::Describe(content::TypeBuilder<Loading>& t) {
  t.Field("fill", &Loading::fill, content::Required)
      .Field("Wheel", &Loading::Wheel, content::Required)
      .Field("start", &Loading::start, content::Required)
      .Field("end", &Loading::end, content::Required)
      .Field("skeletonGraphic", &Loading::skeletonGraphic, content::Required)
      .Field("panelNoInternet", &Loading::panelNoInternet)
      .Field("sfxLogo", &Loading::sfxLogo)
      .Field("sfxBarTick", &Loading::sfxBarTick)
      .Field("sfxBarFull", &Loading::sfxBarFull);
}

void Loading::Start() {
  operation_ = gameObject().engine()->scenes().LoadSceneAsync(kGameScene);
  // Keeps the scene from taking over as soon as it is loaded, before the bar is full.
  operation_->allowSceneActivation = false;
  const float share = StartShare();
  fill->fillAmount = share;
  // Quarters already behind the starting point count as ticked, so they make no sound: a share of
  // 0.6 gives 2, and the next tick comes at 0.75.
  barTicks_ = static_cast<int>(share * kBarQuarters);
  tfill = tween::DOFillAmount(fill->fillAmount, 1, Remaining(), fill.get());
  tfill->OnComplete([this] { OnBarFull(); });
  ui::RectTransform* wheel = Wheel.get();
  float y = wheel->anchoredPosition().y;
  float from = start->anchoredPosition().x;
  float to = end->anchoredPosition().x;
  // Placed at the same share of its path as the bar and given the same duration, so the two arrive
  // together.
  wheel->SetAnchoredPosition({from + (to - from) * share, y});
  twheel = tween::To([wheel] { return wheel->anchoredPosition().x; },
                     [wheel, y](float x) {
                       wheel->SetAnchoredPosition({x, y});
                     },
                     to, Remaining());
  twheel->SetTarget(wheel);
  if (anim::AnimationState* state = skeletonGraphic->state())
    introPlaying = state->SetAnimation(0, kIntro, false) != nullptr;
  screens::PlayOnce(sfxLogo);
}

float Loading::Remaining() const {
  // Time already shown is taken off the duration, but at least kShortest is left; a negative
  // `shownBefore` counts as zero.
  return std::max(kDuration - std::max(shownBefore, 0.0f), kShortest);
}

float Loading::StartShare() const {
  float before = std::max(shownBefore, 0.0f);
  // With 1 second shown before and 3 remaining, the bar starts at 1 / 4 and fills the rest in
  // those 3 seconds.
  return before / (before + Remaining());
}

void Loading::OnBarFull() {
  screens::PlayOnce(sfxBarFull);
  if (panelNoInternet) gameObject().engine()->Destroy(panelNoInternet.get());
  if (operation_) operation_->allowSceneActivation = true;
}

void Loading::OnDestroy() {
  // The tweens hold this component in their callbacks.
  if (tfill) tfill->Kill();
  if (twheel) twheel->Kill();
}

void Loading::Update() {
  float scale = PanelNoInternetState::IsShow ? 0.0f : 1.0f;
  if (tfill) tfill->SetTimeScale(scale);
  if (twheel) twheel->SetTimeScale(scale);
  PlayIdleWhenIntroEnds();
  TickBar();
  timeCheckAoa -= engine::Time::DeltaTime();
  // The check comes round every kCheckAoaEvery until an ad has been shown; a refused check leaves
  // `aoaShowed` false, so it is tried again.
  if (timeCheckAoa >= 0 || aoaShowed) return;
  timeCheckAoa = kCheckAoaEvery;
  CheckAoa();
}

void Loading::PlayIdleWhenIntroEnds() {
  if (!introPlaying || !skeletonGraphic) return;
  anim::AnimationState* state = skeletonGraphic->state();
  anim::TrackEntry* intro = state ? state->GetCurrent(0) : nullptr;
  // A missing track entry counts as a finished intro, so the idle loop still starts.
  if (intro && !intro->IsComplete()) return;
  introPlaying = false;
  if (state) state->SetAnimation(0, kIdle, true);
}

// The full bar has a sound of its own; the quarters before it tick.
void Loading::TickBar() {
  int quarter = static_cast<int>(fill->fillAmount * kBarQuarters);
  // A slow frame that jumps from 0.2 to 0.8 plays one tick, not three, as `barTicks_` goes
  // straight to 3.
  if (quarter <= barTicks_ || quarter >= kBarQuarters) return;
  barTicks_ = quarter;
  screens::PlayOnce(sfxBarTick);
}

void Loading::CheckAoa() {
  AdsManager* ads = AdsManager::Instance;
  AdmobAOAManager* aoa = AdmobAOAManager::I;
  if (!ads || !aoa || !ads->IsCanShowAOA() || !aoa->IsCanShowAds()) return;
  engine::Log::Debug("ShowAOA");
  // Set before the ad is shown, so Update asks for no second one.
  aoaShowed = true;
  ads->ShowAOA(true);
}
