/*
 * Runs the login pop-up from opening to closing. Opening binds the views to the days of the
 * sequence and then draws the state. A claim, by the button or through an ad, writes the save and
 * draws again, so the views, the button and the countdown follow the save rather than keeping a
 * state of their own. Closing plays the outro first when there is an animator.
 */
#include "rewards/PanelDailyReward.h"

#include "core/Extension.h"
#include "core/SaveData.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewardView.h"
#include "rewards/HomeScreen.h"
#include "rewards/RewardsContext.h"
#include "ui/ButtonBase.h"
#include "ui/CoinManagerFx.h"
#include "ui/ScreenServices.h"

void PanelDailyReward::Start() {
  PanelBase::Start();
  // Views draw nothing until they are bound, so binding comes before UpdateUI.
  BindViews();
  UpdateUI();
}

void PanelDailyReward::AddEvent() {
  PanelBase::AddEvent();
  btnClaim->AddEvent(ui::Action(this, &PanelDailyReward::ClaimOnClick));
  btnClose->AddEvent(ui::Action(this, &PanelDailyReward::CloseOnClick));
}

void PanelDailyReward::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnClaim->RemoveEvent(ui::Action(this, &PanelDailyReward::ClaimOnClick));
  btnClose->RemoveEvent(ui::Action(this, &PanelDailyReward::CloseOnClick));
}

void PanelDailyReward::OnEnable() {
  OnDailyPopup.Raise();
}

void PanelDailyReward::OnDisable() {
  OffDailyPopup.Raise();
}

void PanelDailyReward::ActiveMe(Callback callBack) {
  PanelBase::ActiveMe(std::move(callBack));
  Play(Intro);
  BindViews();
  UpdateUI();
}

void PanelDailyReward::BindViews() {
  // Stops at the shorter list: with 7 days and 5 views, the last 2 days are not drawn. The views
  // keep pointers into data.Datas, so that vector must not be resized while they are bound.
  for (size_t i = 0; i < items.size() && i < data.Datas.size(); ++i)
    items[i]->InitData(data.Datas[i]);
}

bool PanelDailyReward::IsClaimable() const {
  return data.Claimable(rewards::Save(), rewards::Today());
}

void PanelDailyReward::UpdateUI() {
  for (const engine::Ref<DailyRewardView>& view : items)
    if (view) view->UpdateUI();
  bool claimable = IsClaimable();
  btnClaim->SetState(claimable);
  textResetIn->gameObject().SetActive(!claimable);
  if (!tScaleBtnClaim) return;
  if (claimable) return tScaleBtnClaim->Play(pulseClip);
  tScaleBtnClaim->Stop();
  // The pulse can stop part way through a swing, so the scale is put back to 1.
  btnClaim->transform().SetLocalScale({1, 1});
}

void PanelDailyReward::Update() {
  if (!btnClaim->interactable)
    textResetIn->text = content::Strings::Format("daily.resetin", {Extension::TimeUntilMidnight()});
}

void PanelDailyReward::ClaimOnClick() {
  SaveData& save = rewards::Save();
  int today = rewards::Today();
  if (!data.Claimable(save, today)) return;
  // Looked up before Claim, which changes the save this answer depends on. The number serves as an
  // index into Datas and items, so it counts from 0, unlike Id.
  auto day = static_cast<size_t>(data.GetDayClaimable(save, today));
  if (data.Datas[day].Reward.type == RewardType::Coin && day < items.size() && items[day])
    coinManagerFx->AddCoins(items[day]->imgIconReward->transform().position(), 5, {}, {});
  data.Claim(save, today, false);
  screens::PlayOnce(clipClaim);
  UpdateUI();
  // The home badge depends on the same save, so it is refreshed after the claim is written.
  homescreen::RefreshBadges();
}

void PanelDailyReward::ClaimByAds() {
  rewards::ShowRewarded(rewards::WhileAlive(this, &PanelDailyReward::ClaimWatched), "DailyLogin");
}

void PanelDailyReward::ClaimWatched() {
  coinManagerFx->AddCoins(20, {}, {});
  data.Claim(rewards::Save(), rewards::Today(), true);
  screens::PlayOnce(clipClaim);
  UpdateUI();
}

void PanelDailyReward::CloseOnClick() {
  if (!animator) return Hide();
  animator->SetEnabled(true);
  // Hide waits for the outro to end, so the panel stays active while it plays.
  animator->Play(Outro, [this] { Hide(); });
}

void PanelDailyReward::Hide() {
  DeActiveMe({});
}

void PanelDailyReward::Play(const std::string& clip) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(clip);
}

void PanelDailyReward::Describe(content::TypeBuilder<PanelDailyReward>& t) {
  t.Field("btnClaim", &PanelDailyReward::btnClaim, content::Required)
      .Field("btnClose", &PanelDailyReward::btnClose, content::Required)
      .Field("data", &PanelDailyReward::data, content::Required)
      .Field("items", &PanelDailyReward::items, content::Required)
      .Field("textResetIn", &PanelDailyReward::textResetIn, content::Required)
      .Field("tScaleBtnClaim", &PanelDailyReward::tScaleBtnClaim)
      .Field("pulseClip", &PanelDailyReward::pulseClip)
      .Field("coinManagerFx", &PanelDailyReward::coinManagerFx, content::Required)
      .Field("Intro", &PanelDailyReward::Intro)
      .Field("Outro", &PanelDailyReward::Outro)
      .Field("animator", &PanelDailyReward::animator)
      .Field("clipClaim", &PanelDailyReward::clipClaim);
}
