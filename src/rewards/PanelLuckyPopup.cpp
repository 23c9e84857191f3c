/*
 * Runs one spin from the draw to the display of the prize. DoSpin draws the slot, works out the
 * prize and credits it, so what follows is presentation. A timer ends the spinning phase, and
 * FixedUpdate then goes from turning to the jump and the coast, with IsSpinning, IsStopping and
 * IsSpinToStart as its phase. When the wheel halts, StartRewardFrame queues the frame switch and
 * ShowPrize. The slot index, prize_ and replaced_ must stay as DoSpin left them until the prize is
 * shown and any equip click is handled.
 */
#include "rewards/PanelLuckyPopup.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "core/Extension.h"
#include "core/SaveData.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "rewards/HomeScreen.h"
#include "rewards/LuckyItemView.h"
#include "rewards/RewardsContext.h"
#include "ui/ButtonBase.h"
#include "ui/CoinManagerFx.h"
#include "ui/PopupReward.h"
#include "ui/ScreenServices.h"
#include "uistate/UICoinEvents.h"

namespace {
// Slot i belongs to angle i * 45, so slot 3 is at 135 degrees and a full turn holds eight slots.
constexpr float kSlotDegrees = 45;

void SetShown(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Switches the component's whole game object and ignores a null reference. A Ref to a GameObject
// picks the overload below, as a plain function beats a template on an equal match.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool on) {
  if (T* t = ref.get()) SetShown(&t->gameObject(), on);
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  SetShown(o.get(), on);
}

bool Showing(const engine::Ref<ButtonBase>& b) {
  return b && b->gameObject().activeSelf();
}
}  // namespace

PanelLuckyPopup::PanelLuckyPopup() : random(rewards::RandomSeed()) {}

void PanelLuckyPopup::AddEvent() {
  PanelBase::AddEvent();
  btnSpin->AddEvent(ui::Action(this, &PanelLuckyPopup::DoSpin));
  btnSpinByAds->AddEvent(ui::Action(this, &PanelLuckyPopup::DoSpinByAds));
  btnClose->AddEvent(ui::Action(this, &PanelLuckyPopup::CloseOnClick));
  btnCloseRewardFrame->AddEvent(ui::Action(this, &PanelLuckyPopup::CloseRewardFrameOnClick));
  btnEquip->AddEvent(ui::Action(this, &PanelLuckyPopup::EquipOnClick));
}

void PanelLuckyPopup::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnSpin->RemoveEvent(ui::Action(this, &PanelLuckyPopup::DoSpin));
  btnSpinByAds->RemoveEvent(ui::Action(this, &PanelLuckyPopup::DoSpinByAds));
  btnClose->RemoveEvent(ui::Action(this, &PanelLuckyPopup::CloseOnClick));
  btnCloseRewardFrame->RemoveEvent(ui::Action(this, &PanelLuckyPopup::CloseRewardFrameOnClick));
  btnEquip->RemoveEvent(ui::Action(this, &PanelLuckyPopup::EquipOnClick));
}

void PanelLuckyPopup::OnEnable() {
  OnLuckyPopup.Raise();
  PopupReward::OnPopup.Subscribe(this, [this] { OffNative(); });
  PopupReward::OffPopup.Subscribe(this, [this] { OnNative(); });
}

void PanelLuckyPopup::OnDisable() {
  OffLuckyPopup.Raise();
  PopupReward::OnPopup.Unsubscribe(this);
  PopupReward::OffPopup.Unsubscribe(this);
}

void PanelLuckyPopup::OnDestroy() {
  // Pending waits hold a raw this, so they are killed before the panel goes away.
  for (const tween::TweenPtr& w : waits_) w->Kill(false);
  PanelBase::OnDestroy();
}

bool PanelLuckyPopup::IsFreeSpin() const {
  // A saved day equal to or later than today gives no free spin, so setting the clock back does
  // not earn one.
  return rewards::Save().FreeDay < rewards::Today();
}

void PanelLuckyPopup::ActiveMe(Callback callBack) {
  PanelBase::ActiveMe(std::move(callBack));
  Play(Intro);
  for (size_t i = 0; i < luckyItems.size() && i < data.Datas.size(); ++i)
    if (luckyItems[i]) luckyItems[i]->InitData(data.Datas[i]);
  RefreshViews();
  RefreshSpinButtons();
  oldAngle = WheelAngle();
  btnClose->SetState(true);
}

void PanelLuckyPopup::RefreshViews() {
  for (const engine::Ref<LuckyItemView>& view : luckyItems)
    if (view) view->UpdateUI();
}

void PanelLuckyPopup::RefreshSpinButtons() {
  bool free = IsFreeSpin();
  SetShown(btnSpin, free);
  SetShown(&textResetIn->gameObject(), !free);
  SetShown(btnSpinByAds, !free);
}

void PanelLuckyPopup::DoSpin() {
  if (IsSpinning || data.Datas.empty()) return;
  SetShown(btnEquip, false);
  SetShown(btnSpin, false);
  SetShown(&textResetIn->gameObject(), true);
  SetShown(btnSpinByAds, false);
  SaveData& save = rewards::Save();
  // An ad spin uses up the day's free spin too.
  save.FreeDay = rewards::Today();
  homescreen::RefreshBadges();
  btnClose->SetState(false);
  id = data.GetId(random);
  // Both must be read before Credit. Crediting a new vehicle makes it owned, after which
  // EffectiveReward would return the replacement and the screen would show a prize that was not
  // paid.
  replaced_ = Slot().Reward.IsOwnedVehicle(save);
  prize_ = Slot().EffectiveReward(save);
  // Paid with the spin itself, so the record is written with both: closing
  // the pop-up or quitting before the wheel stops loses neither.
  prize_.Credit(save);
  IconReward->sprite = ui::Sprite::Find(prize_.Icon);
  textRewardValue->text = content::Strings::Number(prize_.Value);
  textRewardValue->gameObject().SetActive(prize_.type == RewardType::Coin);
  rTemp = -10;
  IsSpinning = IsStopping = true;
  ReduceTemp = Reduce;
  IsSpinToStart = false;
  // The range 3 to 3 gives 3 every time, so the spinning phase lasts three seconds.
  countWheel = std::uniform_int_distribution<int>(3, 3)(random);
  After(static_cast<float>(countWheel), [this] { IsSpinning = false; });
}

void PanelLuckyPopup::DoSpinByAds() {
  rewards::ShowRewarded(rewards::WhileAlive(this, &PanelLuckyPopup::DoSpin), "LuckySpin");
}

float PanelLuckyPopup::WheelAngle() const {
  // fmod keeps the sign of its input, so -30 stays -30 and needs the added 360 to become 330.
  float a = std::fmod(wheel->transform().localRotation(), 360.0f);
  return a < 0 ? a + 360.0f : a;
}

void PanelLuckyPopup::Turn(float degrees) {
  float a = std::fmod(WheelAngle() + degrees, 360.0f);
  wheel->transform().SetLocalRotation(a < 0 ? a + 360.0f : a);
}

void PanelLuckyPopup::FixedUpdate() {
  // With the default r of 23.5, rTemp takes 20 steps of 0.5 to get from -10 to 0 and 67 to reach
  // top speed, where it stays.
  if (IsSpinning) {
    // From -10 the wheel swings back, stands still, then speeds up to r.
    if (rTemp < r) rTemp += 0.5f;
    Turn(rTemp);
  } else if (IsStopping && !IsSpinToStart) {
    // Jumps to the winning slot, so the coast always ends over it.
    wheel->transform().SetLocalRotation(static_cast<float>(id) * kSlotDegrees);
    IsSpinToStart = true;
    return;
  } else if (IsStopping) {
    // From 23.5 with 0.2 lost per step, 117 steps still turn the wheel, by about 1369 degrees in
    // all, and the 118th takes the speed below 0. That distance is the same for every slot, so a
    // change to r or Reduce moves the resting angle relative to the slot.
    rTemp -= ReduceTemp;
    if (rTemp < 0) {
      rTemp = 0;
      IsStopping = false;
      StartRewardFrame();
    }
    Turn(rTemp);
  }
  // At 23.5 degrees per step, one step stays below 45 and two make 47, so away from the wrap the
  // tick plays on every second step. Passing 360 makes the difference large and ticks as well.
  if (std::fabs(oldAngle - WheelAngle()) > kSlotDegrees) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(clip, false, false);
    oldAngle = WheelAngle();
  }
  if (!Showing(btnSpin))
    textResetIn->text = content::Strings::Format("spin.resetin", {Extension::TimeUntilMidnight()});
}

void PanelLuckyPopup::After(float seconds, std::function<void()> then) {
  // Finished waits are dropped first, so the list does not grow with each spin.
  std::erase_if(waits_, [](const tween::TweenPtr& w) { return !w->IsActive(); });
  waits_.push_back(tween::DelayedCall(*this, seconds, std::move(then), true));
}

void PanelLuckyPopup::StartRewardFrame() {
  // Coins and replacement prizes are drawn at scale 2, other prizes at 3.
  bool small = Slot().Reward.type == RewardType::Coin || replaced_;
  float scale = small ? 2.0f : 3.0f;
  IconReward->transform().SetLocalScale({scale, scale});
  After(0.5f, [this] {
    // What the reward animation does to the frames, done here so the frame
    // also shows without one.
    SetShown(SpinFramel, false);
    SetShown(RewardFramel, true);
    screens::PlayOnce(clipPrize);
    if (!animator) return;
    SetShown(btnCloseRewardFrame, true);
    Play(ShowReward);
  });
  // Both waits start now, so the prize is shown one second after the frames switch.
  After(1.5f, [this] { ShowPrize(); });
}

void PanelLuckyPopup::ShowPrize() {
  if (prize_.type == RewardType::Coin) {
    // Credit changed the balance silently at the spin; the counters are told here, when the coins
    // fly.
    UICoinEvents::UpdateCoin.Raise();
    return coinManagerFx->AddCoins(IconReward->transform().position(), 5, {}, {});
  }
  if (replaced_) return;
  SetShown(btnEquip, true);
  btnEquip->SetState(true);
  txtEquip->SetKey("spin.equip");
  // The won vehicle is owned now, so its slot must be redrawn with the replacement.
  RefreshViews();
}

void PanelLuckyPopup::EquipOnClick() {
  // The equip button is offered only when nothing was replaced, so the slot's own Reward is the
  // prize that was paid.
  const ItemReward& prize = Slot().Reward;
  if (prize.type != RewardType::Wheel) return;
  rewards::Save().UsedWheel = prize.Vehicle();
  btnEquip->SetState(false);
  txtEquip->SetKey("spin.equipped");
}

void PanelLuckyPopup::CloseRewardFrameOnClick() {
  SetShown(btnCloseRewardFrame, false);
  SetShown(SpinFramel, true);
  SetShown(RewardFramel, false);
  RefreshSpinButtons();
  // With an animator, closing the reward frame closes the whole pop-up; without one, the player is
  // back at the spin frame.
  if (animator) PlayOutro();
}

void PanelLuckyPopup::CloseOnClick() {
  rewards::ShowInterstitial(rewards::WhileAlive(this, &PanelLuckyPopup::PlayOutro),
                            "BackLuckySpin");
}

void PanelLuckyPopup::ShowSpinFrame() {
  SetShown(SpinFramel, true);
  SetShown(RewardFramel, false);
  btnClose->SetState(true);
  RefreshSpinButtons();
  Play(ShowSpin);
}

void PanelLuckyPopup::Hide() {
  DeActiveMe({});
}

void PanelLuckyPopup::OnNative() {
  if (rewards::IsPaidUser()) SetShown(_nativeAds, true);
}

void PanelLuckyPopup::OffNative() {
  if (rewards::IsPaidUser()) SetShown(_nativeAds, false);
}

void PanelLuckyPopup::Play(const std::string& clipName) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(clipName);
}

void PanelLuckyPopup::PlayOutro() {
  if (!animator) return Hide();
  animator->SetEnabled(true);
  animator->Play(Outro, [this] { Hide(); });
}

void PanelLuckyPopup::Describe(content::TypeBuilder<PanelLuckyPopup>& t) {
  t.Field("luckyItems", &PanelLuckyPopup::luckyItems, content::Required)
      .Field("btnSpin", &PanelLuckyPopup::btnSpin, content::Required)
      .Field("btnSpinByAds", &PanelLuckyPopup::btnSpinByAds, content::Required)
      .Field("btnClose", &PanelLuckyPopup::btnClose, content::Required)
      .Field("btnCloseRewardFrame", &PanelLuckyPopup::btnCloseRewardFrame, content::Required)
      .Field("btnEquip", &PanelLuckyPopup::btnEquip, content::Required)
      .Field("wheel", &PanelLuckyPopup::wheel, content::Required)
      .Field("data", &PanelLuckyPopup::data, content::Required)
      .Field("Intro", &PanelLuckyPopup::Intro)
      .Field("Outro", &PanelLuckyPopup::Outro)
      .Field("ShowReward", &PanelLuckyPopup::ShowReward)
      .Field("ShowSpin", &PanelLuckyPopup::ShowSpin)
      .Field("animator", &PanelLuckyPopup::animator)
      .Field("clip", &PanelLuckyPopup::clip)
      .Field("clipPrize", &PanelLuckyPopup::clipPrize)
      .Field("SpinFramel", &PanelLuckyPopup::SpinFramel, content::Required)
      .Field("RewardFramel", &PanelLuckyPopup::RewardFramel, content::Required)
      .Field("IconReward", &PanelLuckyPopup::IconReward, content::Required)
      .Field("textRewardValue", &PanelLuckyPopup::textRewardValue, content::Required)
      .Field("coinManagerFx", &PanelLuckyPopup::coinManagerFx, content::Required)
      .Field("txtEquip", &PanelLuckyPopup::txtEquip, content::Required)
      .Field("textResetIn", &PanelLuckyPopup::textResetIn, content::Required)
      .Field("_nativeAds", &PanelLuckyPopup::_nativeAds)
      .Field("r", &PanelLuckyPopup::r)
      .Field("Reduce", &PanelLuckyPopup::Reduce);
}
