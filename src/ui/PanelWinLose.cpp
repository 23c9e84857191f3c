/*
 * Shows the result of a run, won or lost, and leads on to the next level, a replay, a bonus level
 * or home. SetWin prices the win, ShowWin or ShowLose starts Open, and Open waits out the pause
 * pop-up, fills the card and records the pass. The coin label doubles as the store of the pending
 * reward: UpdateCoin writes it, GetX2Reward doubles it and DeActiveMe pays it out. isOpening and
 * isActive together keep a second result from opening until the close is finished.
 */
#include "ui/PanelWinLose.h"

#include "ads/NativeOverlayCollapController.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "core/AccessSettings.h"
#include "core/BestTimes.h"
#include "core/DataManager.h"
#include "core/EnumNames.h"
#include "core/GamePlay.h"
#include "core/MapBase.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Saturate.h"
#include "platform/engine/Time.h"
#include "platform/store/SaveStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/Text.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "ui/ButtonBase.h"
#include "ui/CoinManagerFx.h"
#include "ui/Control.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelHome.h"
#include "ui/PanelPause.h"
#include "ui/PanelRating.h"
#include "ui/RunSummary.h"
#include "ui/ScreenServices.h"
#include "ui/ShopTutorial.h"
#include "ui/UIManager.h"

namespace {
// How often Open looks again while the pause pop-up is up.
constexpr int kPauseCheckMs = 100;
constexpr int kConfettiDelayMs = 500;
// The stars light once the card has grown in, one after another.
constexpr int kFirstStarMs = 350;
constexpr int kStarStepMs = 180;
constexpr float kRateCheckSeconds = 0.1f;
// Streak at which NextLevel offers the bonus level before moving on.
constexpr int kBonusOfferAt = 3;
constexpr ui::Color kStarLit = ui::Color::Rgb(0xFFC93C);
constexpr ui::Color kStarUnlit = ui::Color::Rgb(0xD5DCE8);

// Reads back the amount that was written to the coin label; text that is no number counts as 0.
int32_t ParseCoins(const std::string& text) {
  return static_cast<int32_t>(content::Strings::ReadNumber(text).value_or(0));
}

// The tutorial level, still to be won: it is not skipped.
bool TutorialRun(const MapController& maps) {
  return maps.OnTutorialMap() && GamePlay::Instance->IsTutorial();
}
}  // namespace

int32_t PanelWinLose::CountShow() {
  return store::SaveStore::Current().Get(SaveKeys::CountPlayGame);
}

void PanelWinLose::OnEnable() {
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->ShowBanner();
}

void PanelWinLose::SetCountShow(int32_t value) {
  store::SaveStore::Current().Set(SaveKeys::CountPlayGame, value);
}

// A watched run must not price a win again, so it leaves the state alone. For a real win the coins
// are worked out here, before Open records the map as passed; after that the map would count as a
// repeat.
void PanelWinLose::SetWin() {
  if (GamePlay::Instance && GamePlay::Instance->IsWatching) return;
  IsWin = true;
  UpdateCoin();
}

// A bonus map pays what the run collected. Any other map pays 25 * (index + 1) the first time, so
// index 0 gives 25 and index 3 gives 100. A map already passed pays 0, and the doubling button
// goes away with it.
void PanelWinLose::UpdateCoin() {
  const MapController& maps = *MapController::Instance;
  int32_t coins = 0;
  bool doubling = true;
  if (maps.isMapBouns) {
    coins = GamePlay::Instance->CoinBouns;
  } else {
    const auto& passed = DataManager::Instance->SaveData.MapDataSave;
    bool again = std::find(passed.begin(), passed.end(), maps.czIndexMap) != passed.end();
    coins = again ? 0 : 25 * (maps.czIndexMap + 1);
    doubling = !again;
  }
  btnGetx2->gameObject().SetActive(doubling);
  txtCoin->text = content::Strings::Number(coins);
}

// Does not work out the coins: SetWin has to come first, or the label still holds an earlier
// amount.
void PanelWinLose::ShowWin() {
  IsWin = true;
  ActiveMe({});
}

void PanelWinLose::ShowLose() {
  IsWin = false;
  ActiveMe({});
}

void PanelWinLose::ActiveMe(Callback callBack) {
  // The watched run's end brings the screen back as it was.
  if (GamePlay::Instance && GamePlay::Instance->IsWatching) return WatchOver.Raise();
  engine::Routines::Run(Open(std::move(callBack)), "PanelWinLose.Open");
}

// The first result wins. isOpening covers the wait for the pause pop-up, isActive the time from
// showing to the end of the close.
engine::Routine PanelWinLose::Open(Callback callBack) {
  // A win and a death close together would otherwise open the screen twice.
  if (isActive || isOpening) co_return;
  isOpening = true;
  // The routine holds its own share of the source, so the token stays valid across the waits while
  // OnDestroy cancels through the member.
  auto source = std::make_shared<engine::CancellationSource>();
  cancellationTokenSource = source;
  // The finish and the death have waited already: the result comes at once,
  // unless the pause pop-up is up.
  bool waited = true;
  while (waited && PanelPause::IsShow)
    waited = co_await engine::Delay(kPauseCheckMs, source->Token());
  // OnDestroy is what cancels, so the routine ends here without touching the panel's objects.
  if (!waited || source->IsCancellationRequested()) {
    engine::Log::Error("PanelWinLose: the open was cancelled");
    co_return;
  }
  isOpening = false;
  engine::Time::SetTimeScale(1);
  // The player may have gone home from the pause pop-up during the wait, which hides
  // PanelGamePlay; the result is then dropped.
  if (!UIManager::Instance->Get<PanelGamePlay>().IsShowing) co_return;
  // Leave, HomeOnClick and HideForWatch turn touches off.
  _canvasGroup->blocksRaycasts = true;
  PanelBase::ActiveMe(std::move(callBack));
  UpdateUI();
  if (IsWin) {
    screens::PlayClip(animator.get(), WinIntro);
    // Has to come before CheckShowTut, which asks through TutorialRun whether the skip button may
    // be offered.
    GamePlay::Instance->IsTutorial(false);
    DataManager::Instance->SaveData.SetPassMap(GamePlay::Instance->CzLevel);
    // Counted once per recorded win; NextLevel reads it for the bonus offer.
    ++LevelStreak;
  } else {
    screens::PlayClip(animator.get(), LoseIntro);
  }
  screens::LogLevelEnd(GamePlay::Instance->LevelNumber(), IsWin);
  GamePlay::Instance->IsPlaying = false;
  IsShow = true;
  isActive = true;
  if (IsWin && !AccessSettings::ReducedEffects())
    engine::Routines::Run(Confetti(), "PanelWinLose.Confetti");
  if (IsWin) engine::Routines::Run(LightStars(), "PanelWinLose.LightStars");
  CheckShowTut();
}

// The delay has no cancellation, so the panel may be hidden by the time it ends, for example by
// HideForWatch; the effects then stay off.
engine::Routine PanelWinLose::Confetti() {
  co_await engine::Delay(kConfettiDelayMs, engine::CancellationToken::None());
  if (!gameObject().activeInHierarchy()) co_return;
  for (ui::ParticleEffect* fx : {fx_left.get(), fx_right.get(), fx_top.get()}) fx->Play();
}

// Plays the star sounds in turn: the first after 350 ms, then one every 180 ms, so at 350, 530 and
// 710 ms for three clips. It stops as soon as the screen is hidden. The star colours are set
// earlier, in UpdateStars.
engine::Routine PanelWinLose::LightStars() {
  int wait = kFirstStarMs;
  for (const audio::AudioClip* clip : sfxStars) {
    co_await engine::Delay(wait, engine::CancellationToken::None());
    if (!gameObject().activeInHierarchy()) co_return;
    screens::PlayOnce(clip);
    wait = kStarStepMs;
  }
}

// Sets every part that depends on the result afresh, since the panel is reused. That includes the
// win card and the bonus frame, which NextLevel may have swapped the last time.
void PanelWinLose::UpdateUI() {
  goWin->SetActive(IsWin);
  goLose->SetActive(!IsWin);
  goFrameLevelBouns->SetActive(false);
  screens::PlayOnce(IsWin ? sfxWin : sfxLose);
  const MapController& maps = *MapController::Instance;
  // Bonus maps keep no runs: nothing to watch, no best time.
  btnWatch->gameObject().SetActive(!maps.isMapBouns);
  btnWatchLose->gameObject().SetActive(!maps.isMapBouns);
  if (btnShare) btnShare->gameObject().SetActive(CanShare && !maps.isMapBouns);
  UpdateBest();
  if (IsWin)
    UpdateStars();
  else
    UpdateLoss();
  // Index 0 is the tutorial, so the index itself serves as the level number shown.
  int k = maps.czIndexMap;
  if (maps.isMapBouns) {
    ShowLevel("result.bonus", {});
  } else if (k != 0) {
    ShowLevel("result.level", {int64_t{k}});
  } else {
    ShowLevel("result.tutorial", {});
  }
}

void PanelWinLose::ShowLevel(const char* key, std::vector<content::TextArg> args) {
  // Passes a copy, because the second call moves the arguments away.
  txtWinLevel->SetKey(key, args);
  txtLoseLevel->SetKey(key, std::move(args));
}

// Fills the best time on both cards, or empties it if there is none. The run's own time and the
// new-best mark need a win with a measured time.
void PanelWinLose::UpdateBest() {
  const MapController& maps = *MapController::Instance;
  std::optional<double> best = maps.isMapBouns ? std::nullopt : BestTimes::Of(maps.czIndexMap);
  txtBest->text = txtBestLose->text = best ? BestTimes::Label(*best) : std::string();
  // Bonus maps are about their coins and keep no times.
  bool timed = IsWin && RunSeconds && !maps.isMapBouns;
  txtTime->gameObject().SetActive(timed);
  if (timed) txtTime->text = RunSummary::TimeLabel(*RunSeconds);
  goNewBest->SetActive(timed && NewBest);
}

// Stars need both a par and a measured time. With two earned, star1 and star2 are lit and star3
// gets the unlit colour.
void PanelWinLose::UpdateStars() {
  const MapController& maps = *MapController::Instance;
  std::optional<double> par = maps.isMapBouns ? std::nullopt : maps.ParOf(maps.czIndexMap);
  bool rated = par && RunSeconds;
  goStars->SetActive(rated);
  txtPar->gameObject().SetActive(par.has_value());
  if (!rated) return;
  txtPar->text = RunSummary::StarRuleLabel(*par);
  int earned = RunSummary::Stars(*RunSeconds, *par);
  ui::Image* stars[] = {star1.get(), star2.get(), star3.get()};
  for (int i = 0; i < 3; ++i) stars[i]->color = i < earned ? kStarLit : kStarUnlit;
}

// Without a rider or a map the labels they feed are emptied, so no text from an earlier loss
// remains. If no picture is found for the skin, the image keeps the one it has.
void PanelWinLose::UpdateLoss() {
  ChacracterBase* rider =
      CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
  MapBase* map = MapController::Instance->czMap;
  txtBroken->text = rider ? RunSummary::BrokenLabel(*rider) : std::string();
  txtReach->text = rider && map ? RunSummary::ReachedLabel(RunSummary::ReachedPercent(*rider, *map))
                                : std::string();
  // The rider that rode the run, in its skin.
  std::string skin = rider ? "skin_" + std::string(CharacterTypeName(rider->CharacterType)) : "";
  if (const ui::Sprite* picture = ui::Sprite::Find(skin)) imgRider->sprite = picture;
}

void PanelWinLose::WatchOnClick() {
  // Watching moves nothing on, so the shop tutorial's hand does not hold it.
  WatchAsked.Raise();
}

void PanelWinLose::ShareOnClick() {
  ShareAsked.Raise();
}

// Only hides the object. isActive, IsWin and the labels stay, so ShowAfterWatch can bring the same
// result back without going through Open, which would log the level end and raise the streak
// again.
void PanelWinLose::HideForWatch() {
  _canvasGroup->blocksRaycasts = false;
  gameObject().SetActive(false);
  IsShow = false;
}

void PanelWinLose::ShowAfterWatch() {
  gameObject().SetActive(true);
  _canvasGroup->blocksRaycasts = true;
  IsShow = true;
}

// The outro and the payout both depend on IsWin, so they come before it is reset.
void PanelWinLose::DeActiveMe(Callback callBack) {
  screens::PlayClip(animator.get(), IsWin ? WinOutro : LoseOutro);
  // Pays what the label says now, doubled or not.
  if (IsWin) DataManager::Instance->SaveData.UpdateCoin(ParseCoins(txtCoin->text));
  tween::DelayedCall(
      *this, kCloseSeconds,
      [this, callBack] {
        // isActive falls only here, so Open refuses a new result while the outro plays. The rating
        // check follows a moment later, once the panel is closed.
        PanelBase::DeActiveMe(callBack);
        IsShow = false;
        isActive = false;
        tween::DelayedCall(
            *this, kRateCheckSeconds, [this] { CheckRate(); }, true);
      },
      true);
  // Cleared at once and not in the delayed call, which would wipe values set for a new run during
  // the outro.
  IsWin = false;
  NewBest = false;
  RunSeconds.reset();
  UIManager::Instance->Get<PanelGamePlay>().gameControl->ActiveAction();
}

// Until the rating level is reached, each close tries again and puts the count back to 2. After
// that every close adds 1 while the player has not rated: 3, 4, 5, and at 6 the prompt comes a
// second time. The exact match keeps it from coming back at 7.
void PanelWinLose::CheckRate() {
  PanelRating* rate = UIManager::Instance->Rate.get();
  if (!rate) return;
  if (!PanelRating::IsCallShowRate()) {
    rate->ShowIfSatisfiedCondition(GamePlay::Instance->LevelNumber(), true);
    SetCountShow(2);
  } else if (!rate->IsRated()) {
    // Stops at the largest value; wrapping round would bring the count past 6 again.
    SetCountShow(engine::SaturatingAdd(CountShow(), 1));
    if (CountShow() == 6) UIManager::Instance->ShowRate();
  }
}

// The hand's active state is itself the flag. CheckShowTut sets it, and NextLevel, SkipLevel and
// RePlayLevel do nothing while it is on; HomeOnClick does not ask.
bool PanelWinLose::HandHomeShown() const {
  return HandHome->activeSelf();
}

void PanelWinLose::CheckShowTut() {
  // A win's coins count: they are credited on the way home, to the shop.
  bool shopNext = shoptutorial::Due(IsWin ? ParseCoins(txtCoin->text) : 0);
  HandHome->SetActive(shopNext);
  // Only home leads to the shop step: the ways past it are not offered.
  const MapController& maps = *MapController::Instance;
  btnNext->gameObject().SetActive(!shopNext);
  // A won bonus map cannot be replayed from here.
  btnRePlay->gameObject().SetActive(!shopNext && !maps.isMapBouns);
  btnRePlayLose->gameObject().SetActive(!shopNext);
  btnSkip->gameObject().SetActive(!shopNext && !TutorialRun(maps));
}

// Touches go off first, so no other button can be tapped during the outro; `then` is handed on to
// the hide.
void PanelWinLose::Leave(Callback then) {
  _canvasGroup->blocksRaycasts = false;
  UIManager::Instance->Hide<PanelWinLose>(std::move(then));
}

// Below a streak of 3 an interstitial leads to the next level. At 3 the bonus frame takes the
// place of the win card and the player chooses there.
void PanelWinLose::NextLevel() {
  if (HandHomeShown()) return;
  if (LevelStreak < kBonusOfferAt) {
    screens::Interstitial("NextLevel", [this] { Leave([] { GamePlay::Instance->NextLevel(); }); });
    return;
  }
  // The frame's no-thanks button calls NextLevel again; with -1 that call takes the plain way on.
  // The next win lifts the streak to 0.
  LevelStreak = -1;
  screens::PlayClip(animator.get(), LevelBounsIntro);
  goFrameLevelBouns->SetActive(true);
  tween::DelayedCall(
      *this, kCloseSeconds, [this] { goWin->SetActive(false); }, true);
}

// Touches stay on until the reward is granted, so a player who gets no ad can still decline.
void PanelWinLose::PlayLevelBouns() {
  screens::Rewarded("NextLevel", [this] { Leave([] { GamePlay::Instance->SpawnLevelBouns(); }); });
}

void PanelWinLose::SkipLevel() {
  if (HandHomeShown()) return;
  screens::Rewarded("NextLevel", [this] {
    // Read before leaving, because NextLevel moves the level on and the event must name the
    // skipped one.
    int skipped = GamePlay::Instance->LevelNumber();
    Leave([] { GamePlay::Instance->NextLevel(); });
    screens::LogEvent("Click_btn_Skip_" + std::to_string(skipped));
  });
}

void PanelWinLose::RePlayLevel() {
  if (HandHomeShown()) return;
  screens::Interstitial("ReplayLevel", [this] {
    Leave({});
    // Runs right after the hide is asked for, not as its callback as in NextLevel, so the level
    // restarts while the outro plays.
    GamePlay::Instance->RePlayLevel();
  });
}

void PanelWinLose::HomeOnClick() {
  _canvasGroup->blocksRaycasts = false;
  screens::Interstitial("Home", [] {
    // The result is hidden before home is shown, since its close is what credits a win's coins.
    // The map goes last, after the panels have changed.
    UIManager::Instance->Hide<PanelWinLose>();
    UIManager::Instance->Hide<PanelGamePlay>();
    UIManager::Instance->Show<PanelHome>();
    GamePlay::Instance->DestroyMapAndChacrater();
  });
}

// Changes only the label: 50 becomes 100, and DeActiveMe pays it out later. Hiding the button
// keeps the amount from being doubled twice.
void PanelWinLose::GetX2Reward() {
  screens::Rewarded("Getx2Coin", [this] {
    txtCoin->text = content::Strings::Number(ParseCoins(txtCoin->text) * 2);
    btnGetx2->gameObject().SetActive(false);
  });
}

void PanelWinLose::OnDestroy() {
  // Ends an Open that still waits for the pause pop-up. The source is null if the screen never
  // opened.
  if (cancellationTokenSource) cancellationTokenSource->Cancel();
  PanelBase::OnDestroy();
}

void PanelWinLose::AddEvent() {
  PanelBase::AddEvent();
  btnSkip->AddEvent(ui::Action(this, &PanelWinLose::SkipLevel));
  btnNext->AddEvent(ui::Action(this, &PanelWinLose::NextLevel));
  btnRePlay->AddEvent(ui::Action(this, &PanelWinLose::RePlayLevel));
  btnRePlayLose->AddEvent(ui::Action(this, &PanelWinLose::RePlayLevel));
  btnBackHome->AddEvent(ui::Action(this, &PanelWinLose::HomeOnClick));
  btnBackHomeLose->AddEvent(ui::Action(this, &PanelWinLose::HomeOnClick));
  btnGetx2->AddEvent(ui::Action(this, &PanelWinLose::GetX2Reward));
  btnWatch->AddEvent(ui::Action(this, &PanelWinLose::WatchOnClick));
  btnWatchLose->AddEvent(ui::Action(this, &PanelWinLose::WatchOnClick));
  if (btnShare) btnShare->AddEvent(ui::Action(this, &PanelWinLose::ShareOnClick));
  btnPlayLevelBouns->AddEvent(ui::Action(this, &PanelWinLose::PlayLevelBouns));
  // Declining the bonus is simply NextLevel once more, with the streak already reset.
  btnNoThanksLevelBouns->AddEvent(ui::Action(this, &PanelWinLose::NextLevel));
}

// Must name the same button and method pairs as AddEvent, including the null test for the optional
// share button.
void PanelWinLose::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnSkip->RemoveEvent(ui::Action(this, &PanelWinLose::SkipLevel));
  btnNext->RemoveEvent(ui::Action(this, &PanelWinLose::NextLevel));
  btnRePlay->RemoveEvent(ui::Action(this, &PanelWinLose::RePlayLevel));
  btnRePlayLose->RemoveEvent(ui::Action(this, &PanelWinLose::RePlayLevel));
  btnBackHome->RemoveEvent(ui::Action(this, &PanelWinLose::HomeOnClick));
  btnBackHomeLose->RemoveEvent(ui::Action(this, &PanelWinLose::HomeOnClick));
  btnGetx2->RemoveEvent(ui::Action(this, &PanelWinLose::GetX2Reward));
  btnWatch->RemoveEvent(ui::Action(this, &PanelWinLose::WatchOnClick));
  btnWatchLose->RemoveEvent(ui::Action(this, &PanelWinLose::WatchOnClick));
  if (btnShare) btnShare->RemoveEvent(ui::Action(this, &PanelWinLose::ShareOnClick));
  btnPlayLevelBouns->RemoveEvent(ui::Action(this, &PanelWinLose::PlayLevelBouns));
  btnNoThanksLevelBouns->RemoveEvent(ui::Action(this, &PanelWinLose::NextLevel));
}

// Objects used without a null test are Required. btnShare is the one button that may be absent, so
// each use of it is tested. Of the three operations, SetWin belongs before ShowWin.
void PanelWinLose::Describe(content::TypeBuilder<PanelWinLose>& t) {
  t.Field("_canvasGroup", &PanelWinLose::_canvasGroup, content::Required)
      .Field("goWin", &PanelWinLose::goWin, content::Required)
      .Field("goLose", &PanelWinLose::goLose, content::Required)
      .Field("btnGetx2", &PanelWinLose::btnGetx2, content::Required)
      .Field("txtCoin", &PanelWinLose::txtCoin, content::Required)
      .Field("btnNext", &PanelWinLose::btnNext, content::Required)
      .Field("btnBackHome", &PanelWinLose::btnBackHome, content::Required)
      .Field("btnRePlay", &PanelWinLose::btnRePlay, content::Required)
      .Field("btnWatch", &PanelWinLose::btnWatch, content::Required)
      .Field("btnWatchLose", &PanelWinLose::btnWatchLose, content::Required)
      .Field("btnShare", &PanelWinLose::btnShare)
      .Field("txtBest", &PanelWinLose::txtBest, content::Required)
      .Field("txtBestLose", &PanelWinLose::txtBestLose, content::Required)
      .Field("txtTime", &PanelWinLose::txtTime, content::Required)
      .Field("goNewBest", &PanelWinLose::goNewBest, content::Required)
      .Field("goStars", &PanelWinLose::goStars, content::Required)
      .Field("star1", &PanelWinLose::star1, content::Required)
      .Field("star2", &PanelWinLose::star2, content::Required)
      .Field("star3", &PanelWinLose::star3, content::Required)
      .Field("txtPar", &PanelWinLose::txtPar, content::Required)
      .Field("imgRider", &PanelWinLose::imgRider, content::Required)
      .Field("txtBroken", &PanelWinLose::txtBroken, content::Required)
      .Field("txtReach", &PanelWinLose::txtReach, content::Required)
      .Field("txtWinLevel", &PanelWinLose::txtWinLevel, content::Required)
      .Field("fx_left", &PanelWinLose::fx_left, content::Required)
      .Field("fx_right", &PanelWinLose::fx_right, content::Required)
      .Field("fx_top", &PanelWinLose::fx_top, content::Required)
      .Field("btnSkip", &PanelWinLose::btnSkip, content::Required)
      .Field("btnBackHomeLose", &PanelWinLose::btnBackHomeLose, content::Required)
      .Field("btnRePlayLose", &PanelWinLose::btnRePlayLose, content::Required)
      .Field("sfxWin", &PanelWinLose::sfxWin)
      .Field("sfxStars", &PanelWinLose::sfxStars)
      .Field("sfxLose", &PanelWinLose::sfxLose)
      .Field("txtLoseLevel", &PanelWinLose::txtLoseLevel, content::Required)
      .Field("CoinManagerFx", &PanelWinLose::CoinManagerFx)
      .Field("btnPlayLevelBouns", &PanelWinLose::btnPlayLevelBouns, content::Required)
      .Field("btnNoThanksLevelBouns", &PanelWinLose::btnNoThanksLevelBouns, content::Required)
      .Field("goFrameLevelBouns", &PanelWinLose::goFrameLevelBouns, content::Required)
      .Field("animator", &PanelWinLose::animator)
      .Field("WinIntro", &PanelWinLose::WinIntro)
      .Field("WinOutro", &PanelWinLose::WinOutro)
      .Field("LoseIntro", &PanelWinLose::LoseIntro)
      .Field("LoseOutro", &PanelWinLose::LoseOutro)
      .Field("LevelBounsIntro", &PanelWinLose::LevelBounsIntro)
      .Field("HandHome", &PanelWinLose::HandHome, content::Required)
      .Operation("SetWin", &PanelWinLose::SetWin)
      .Operation("ShowWin", &PanelWinLose::ShowWin)
      .Operation("ShowLose", &PanelWinLose::ShowLose);
}
