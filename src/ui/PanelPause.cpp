/*
 * Opens and closes the pause pop-up and carries out its buttons: resume, replay, home and skip.
 * Replay, home and skip first turn touches off on the shared canvas group and then act from an ad
 * callback, so a second tap cannot start the same thing twice. The next ActiveMe turns touches on
 * again; a skip also does so by itself after a short wait. Closing goes through UIManager, and
 * DeActiveMe leaves the base class's part until the outro has had its time.
 */
#include "ui/PanelPause.h"

#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"

#include <string>

#include "core/GamePlay.h"
#include "platform/content/Strings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ButtonBase.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelHome.h"
#include "ui/PanelWinLose.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

void PanelPause::ActiveMe(Callback callBack) {
  PanelBase::ActiveMe(std::move(callBack));
  screens::PlayClip(animator.get(), Intro);
  UpdateUI();
  screens::PlayOnce(clip);
  // Replay, home and skip leave touches off when they close the pop-up, so each opening has to
  // turn them on.
  _canvas->blocksRaycasts = true;
  // During the tutorial neither home nor skip may be used; both buttons get the text that tells
  // the player why.
  bool leaveAllowed = !GamePlay::Instance->IsTutorial();
  std::string why = content::Strings::Get("pause.locked");
  btnBack2Home->SetState(leaveAllowed, why);
  btnSkipLevel->SetState(leaveAllowed, why);
}

void PanelPause::DeActiveMe(Callback callBack) {
  screens::PlayClip(animator.get(), Outro);
  // Game time runs again while the outro plays.
  IsShow = false;
  tween::DelayedCall(
      *this, kCloseSeconds, [this, callBack] { PanelBase::DeActiveMe(callBack); }, true);
}

void PanelPause::Close_OnClick() {
  UIManager::Instance->Hide<PanelPause>();
}

void PanelPause::Reset_OnClick() {
  _canvas->blocksRaycasts = false;
  screens::Interstitial("Reset", [] {
    UIManager::Instance->Hide<PanelPause>();
    GamePlay::Instance->RePlayLevel();
  });
}

void PanelPause::Back2Home() {
  _canvas->blocksRaycasts = false;
  // The level number is read and the level end logged as not won at the tap, before the ad and
  // before the callback destroys the map.
  int level = GamePlay::Instance->LevelNumber();
  screens::LogLevelEnd(level, false);
  screens::LogEvent("Click_btn_Home_" + std::to_string(level));
  screens::Interstitial("Home", [this] {
    UIManager::Instance->Show<PanelHome>();
    UIManager::Instance->Hide<PanelGamePlay>();
    if (PanelWinLose::IsShow) UIManager::Instance->Hide<PanelWinLose>();
    Close_OnClick();
    GamePlay::Instance->DestroyMapAndChacrater();
  });
}

void PanelPause::NextLevel() {
  _canvas->blocksRaycasts = false;
  // Without an ad the reward callback does not run, and the pop-up would stay deaf to touches.
  StartCoroutine(TakeTouchesAgain(), "TakeTouchesAgain");
  screens::Rewarded("SkipLevel", [] {
    UIManager::Instance->Hide<PanelPause>();
    GamePlay::Instance->NextLevel();
  });
}

engine::Routine PanelPause::TakeTouchesAgain() {
  // Real seconds, because game time stands still under this pop-up.
  co_await engine::WaitForSecondsRealtime(kSkipRetrySeconds);
  // A granted skip has cleared IsShow through DeActiveMe; touches then stay off during the outro.
  if (IsShow) _canvas->blocksRaycasts = true;
}

void PanelPause::AddEvent() {
  PanelWithSwitches::AddEvent();
  btnClose->AddEvent(ui::Action(this, &PanelPause::Close_OnClick));
  btnReset->AddEvent(ui::Action(this, &PanelPause::Reset_OnClick));
  btnBack2Home->AddEvent(ui::Action(this, &PanelPause::Back2Home));
  btnSkipLevel->AddEvent(ui::Action(this, &PanelPause::NextLevel));
}

// Each action is built again from the same object and method, so a button added in AddEvent needs
// its twin here.
void PanelPause::RemoveEvent() {
  PanelWithSwitches::RemoveEvent();
  btnClose->RemoveEvent(ui::Action(this, &PanelPause::Close_OnClick));
  btnReset->RemoveEvent(ui::Action(this, &PanelPause::Reset_OnClick));
  btnBack2Home->RemoveEvent(ui::Action(this, &PanelPause::Back2Home));
  btnSkipLevel->RemoveEvent(ui::Action(this, &PanelPause::NextLevel));
}

void PanelPause::Describe(content::TypeBuilder<PanelPause>& t) {
  t.Field("_canvas", &PanelPause::_canvas, content::Required)
      .Field("btnClose", &PanelPause::btnClose, content::Required)
      .Field("animator", &PanelPause::animator)
      .Field("btnReset", &PanelPause::btnReset, content::Required)
      .Field("btnBack2Home", &PanelPause::btnBack2Home, content::Required)
      .Field("btnSkipLevel", &PanelPause::btnSkipLevel, content::Required)
      .Field("Intro", &PanelPause::Intro)
      .Field("Outro", &PanelPause::Outro)
      .Field("clip", &PanelPause::clip);
}
