/*
 * Runs the rating prompt: decides whether it may appear, lights the chosen stars one by one and
 * sends the player on. A tapped star starts StarAnimation, which unlocks the rate button when it
 * is done; RateStep then opens the in-app review for the top star or the second step for fewer.
 * The rated flag lives in the save store, so one answer ends the prompt for later sessions too.
 * Show hides the ad banner, and Hide brings it back and restarts the automatic ads.
 */
#include "ui/PanelRating.h"

#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/UiCodecs.h"

#include "ads/AdsBreak.h"
#include "ads/NativeOverlayCollapController.h"
#include "core/SaveKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "services/EnumRemoteVarible.h"
#include "services/RemoteConfigControl.h"
#include "ui/ButtonBase.h"
#include "ui/InAppReview.h"
#include "ui/ScreenServices.h"

namespace {
// Stars count from 0, so 4 is the fifth star.
constexpr int kTopStar = 4;
constexpr double kStarStepSeconds = 0.1;

// Without a remote config the level is 0, which lets every level from 0 up pass the test.
int64_t RateLevel() {
  auto* remote = services::RemoteConfigControl::Instance.get();
  return remote ? remote->GetValue(services::EnumRemoteVarible::level_show_rate).AsLong() : 0;
}
}  // namespace

bool PanelRating::IsRated() const {
  return store::SaveStore::Current().Get(SaveKeys::IsRated);
}

void PanelRating::SetIsRated(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsRated, value);
}

bool PanelRating::IsFirstShowRate() const {
  return store::SaveStore::Current().Get(SaveKeys::IsFirstShowRate);
}

void PanelRating::SetIsFirstShowRate(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsFirstShowRate, value);
}

// With a remote level of 5, level 4 returns false and leaves the call flag unset, while level 5
// goes on to the other overload.
bool PanelRating::ShowIfSatisfiedCondition(int level, bool isShowImmediate) {
  if (RateLevel() > level) return false;
  return ShowIfSatisfiedCondition(isShowImmediate);
}

bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
  // Set before the rated test, so a player who has already rated gets the flag as well.
  SetIsCallShowRate(true);
  if (IsRated()) return false;
  if (isShowImmediate) Show();
  // True means not yet rated; the prompt itself is shown only if asked for.
  return true;
}

void PanelRating::Show() {
  OnRatePopup.Raise();
  IsShow = true;
  gameObject().SetActive(true);
  SetStars(0);
  // Locked until a star is chosen, so a _rateCount left from an earlier showing cannot be sent.
  _btnRate->interactable = false;
  _step1->SetActive(true);
  _step2->SetActive(false);
  screens::PlayOnce(clip);
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->HideBanner();
}

// PanelWinLose sets the play count to 2 at the first showing and asks again at 6; closing at 6
// passes the test below and ends the prompt.
void PanelRating::Hide() {
  OffRatePopup.Raise();
  IsShow = false;
  gameObject().SetActive(false);
  // The second showing is the last.
  if (store::SaveStore::Current().Get(SaveKeys::CountPlayGame) > 5) SetIsRated(true);
  if (AdsBreak::Instance) AdsBreak::Instance->StartAutoShowAd();
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->ShowBanner();
}

// Paints the first `lit` stars gold and the rest silver; 0 clears the row.
void PanelRating::SetStars(int lit) {
  for (size_t i = 0; i < _btnArray.size(); ++i)
    if (auto* img = _btnArray[i]->GetComponent<ui::Image>())
      img->sprite = static_cast<int>(i) < lit ? _goldStar : _silverStar;
}

void PanelRating::OnChooseStar(int star) {
  _rateCount = star;
  StartCoroutine(StarAnimation(), "StarAnimation");
}

engine::Routine PanelRating::StarAnimation() {
  SetStars(0);
  // Choosing index 2 lights one, two, then three stars, 0.1 s apart.
  for (int i = 0; i <= _rateCount; ++i) {
    SetStars(i + 1);
    co_await engine::WaitForSecondsRealtime(kStarStepSeconds);
  }
  _btnRate->interactable = true;
  // The top star needs no tap on the rate button when the flag is set.
  if (_isForceRateWhenSelect5Star && _rateCount == kTopStar) {
    StartCoroutine(RateStep(kTopStar), "RateStep");
    SetIsRated(true);
  }
}

void PanelRating::RateForUs(int rateCount) {
  _rateCount = rateCount;
  StartCoroutine(RateStep(rateCount), "RateStep");
}

engine::Routine PanelRating::RateStep(int r) {
  if (r < kTopStar) {
    _step1->SetActive(false);
    _step2->SetActive(true);
    co_return;
  }
  if (InAppReview::Instance) InAppReview::Instance->StartRequestReview();
  // For the top star this is 0.1 * 4 + 0.5 = 0.9 s before the prompt closes.
  co_await engine::WaitForSecondsRealtime(0.1 * r + 0.5);
  Hide();
}

void PanelRating::DeclineForGood() {
  SetIsRated(true);
  Hide();
}

void PanelRating::Awake() {
  for (size_t i = 0; i < _btnArray.size(); ++i) {
    // Copied into the action, so each button keeps its own index.
    int star = static_cast<int>(i);
    _btnArray[i]->AddEvent(
        ui::Action(_btnArray[i].get(), "star", [this, star] { OnChooseStar(star); }));
  }
  _btnRate->AddEvent(ui::Action(this, "rate", [this] {
    RateForUs(_rateCount);
    SetIsRated(true);
  }));
  _btnLater->AddEvent(ui::Action(this, &PanelRating::Hide));
  for (ButtonBase* b : {_btnNever.get(), _btnNoThanks.get(), _btnGiveFeedback.get()})
    b->AddEvent(ui::Action(this, &PanelRating::DeclineForGood));
}

void PanelRating::Describe(content::TypeBuilder<PanelRating>& t) {
  t.Field("_isForceRateWhenSelect5Star", &PanelRating::_isForceRateWhenSelect5Star)
      .Field("_step1", &PanelRating::_step1, content::Required)
      .Field("_step2", &PanelRating::_step2, content::Required)
      .Field("_btnArray", &PanelRating::_btnArray)
      .Field("_goldStar", &PanelRating::_goldStar)
      .Field("_silverStar", &PanelRating::_silverStar)
      .Field("_btnRate", &PanelRating::_btnRate, content::Required)
      .Field("_btnLater", &PanelRating::_btnLater, content::Required)
      .Field("_btnNever", &PanelRating::_btnNever, content::Required)
      .Field("_btnNoThanks", &PanelRating::_btnNoThanks, content::Required)
      .Field("_btnGiveFeedback", &PanelRating::_btnGiveFeedback, content::Required)
      .Field("clip", &PanelRating::clip);
}
