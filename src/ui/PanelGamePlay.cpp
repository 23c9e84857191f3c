/*
 * Runs the overlay of a level: driving calls are passed on to the control, and buttons are
 * switched by the kind of map and by whether the run is watched. A map spawn resets the hints and
 * the replay button, and so does no other event for the latter except the end of watching. The
 * three pointing hands share one text, so showing or hiding a hand also decides what that text
 * says. In `LateUpdate` the area the overlay covers is measured and handed to the camera rig.
 */
#include "ui/PanelGamePlay.h"

#include "platform/content/TypeBuilder.h"

#include <string>

#include "core/GamePlay.h"
#include "core/MapController.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "ui/ButtonBase.h"
#include "ui/Control.h"
#include "ui/PanelLevel.h"
#include "ui/PanelPause.h"
#include "ui/PlayCover.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kHoldHint = "gameplay.hold";
constexpr const char* kJumpHint = "gameplay.jump";
// The tutorial's only left-hand zone is where the rider waits for its bridge;
// without words of its own the hand would sit under "hold to ride forward".
constexpr const char* kWaitHint = "gameplay.wait";

// Gates the three methods that show a hand. The hiding ones do not ask, so a hand can still be
// taken down once the tutorial is over.
bool Tutorial() {
  return GamePlay::Instance && GamePlay::Instance->IsTutorial() && !GamePlay::Instance->IsWatching;
}
}  // namespace

// Every spawn is heard from the start, also one that comes before the overlay
// is first opened (a level started from the command line opens it first).
void PanelGamePlay::Awake() {
  TutorialHands::Attach(this);
  auto spawned = [this] {
    // A retry starts before the rider leaves the last zone it was in.
    StartHints();
    UpdateUI();
  };
  // One handler serves both kinds of map. It holds `this`, so both subscriptions must be dropped
  // in `OnDestroy`, or a later spawn would call into a destroyed panel.
  MapController::ActionSpawnBounsMap.Subscribe(this, spawned);
  MapController::ActionSpawnNormalMap.Subscribe(this, spawned);
}

void PanelGamePlay::LateUpdate() {
  camera::CameraRig* rig = camera::CameraRig::Main();
  if (!rig) return;
  cover_.Fill(*this);
  rig->SetCovered(cover_.TopInset(), cover_.BottomInset());
}

void PanelGamePlay::OnDestroy() {
  MapController::ActionSpawnBounsMap.Unsubscribe(this);
  MapController::ActionSpawnNormalMap.Unsubscribe(this);
  TutorialHands::Detach(this);
  // The base calls the virtual `RemoveEvent`, which lands in the override below and unbinds pause
  // and replay along with home.
  PanelBase::OnDestroy();
}

void PanelGamePlay::ActiveMe(Callback callBack) {
  // This only starts the opening, so the hints and the control are set up at once and do not wait
  // for `callBack`.
  PanelBase::ActiveMe(std::move(callBack));
  StartHints();
  gameControl->ActiveAction();
}

void PanelGamePlay::StartHints() {
  for (engine::GameObject* hand : {rightHand.get(), leftHand.get(), jumpHand.get()})
    hand->SetActive(false);
  txtTut->gameObject().SetActive(false);
  // The tutorial's first hint is up before any key is pressed: a newcomer who
  // does not know to hold right is told at once, not once the rider moves.
  const MapController* maps = MapController::Instance;
  // Being on the tutorial map is not enough: `ShowRightHand` also asks `Tutorial`, so a watched
  // run there starts without a hint.
  if (maps && maps->OnTutorialMap()) ShowRightHand();
}

void PanelGamePlay::ActiveAction() {
  gameControl->ActiveAction();
}

void PanelGamePlay::DeActiveAction() {
  gameControl->DeActiveAction();
}

void PanelGamePlay::ActiveJump() {
  gameControl->ActiveJump();
}

void PanelGamePlay::DeActiveJump() {
  gameControl->DeActiveJump();
}

void PanelGamePlay::UpdateUI() {
  // Without a map controller the map counts as normal and replay is shown.
  bool bonus = MapController::Instance && MapController::Instance->isMapBouns;
  btnReplay->gameObject().SetActive(!bonus);
}

void PanelGamePlay::SetWatching(bool watching) {
  for (ButtonBase* b : {btnHome.get(), btnPause.get(), btnReplay.get()})
    if (b) b->gameObject().SetActive(!watching);
  gameControl->gameObject().SetActive(!watching);
  // The loop above has just switched replay on whatever the map, so it must be settled again here
  // or it would appear on bonus maps.
  if (!watching) UpdateUI();
}

void PanelGamePlay::ShowRightHand() {
  if (!Tutorial()) return;
  rightHand->SetActive(true);
  txtTut->gameObject().SetActive(true);
  txtTut->SetKey(kHoldHint);
}

void PanelGamePlay::ShowLeftHand() {
  if (!Tutorial()) return;
  leftHand->SetActive(true);
  txtTut->gameObject().SetActive(true);
  txtTut->SetKey(kWaitHint);
}

void PanelGamePlay::ShowJumpHand() {
  if (!Tutorial()) return;
  jumpHand->SetActive(true);
  txtTut->gameObject().SetActive(true);
  txtTut->SetKey(kJumpHint);
}

void PanelGamePlay::HideRightHand() {
  rightHand->SetActive(false);
  txtTut->gameObject().SetActive(false);
}

// Unlike the right hand, the left and jump hands fall back to the hold hint and leave the text
// switched on or off as it was.
void PanelGamePlay::HideLeftHand() {
  leftHand->SetActive(false);
  txtTut->SetKey(kHoldHint);
}

void PanelGamePlay::HideJumpHand() {
  jumpHand->SetActive(false);
  txtTut->SetKey(kHoldHint);
}

void PanelGamePlay::PauseOnClick() {
  UIManager::Instance->Show<PanelPause>();
}

void PanelGamePlay::ReplayOnClick() {
  int level = GamePlay::Instance->LevelNumber();
  screens::LogEvent("Click_reset_" + std::to_string(level));
  screens::LogLevelEnd(level, false);
  // A death just before the tap must not open its result over the new run.
  if (ChacracterBase* rider = CharacterManager::Instance->CZCharacter())
    rider->CancelShowWinLosePanel();
  // The restart is in the callback and reaches the game through its instance, so it does not
  // depend on this panel. The end of the old run, with `false`, is logged before it.
  screens::Interstitial("Reset", [] { GamePlay::Instance->RePlayLevel(); });
}

// The base binds the home button to this override through virtual dispatch. The level number is
// read first, before the map and rider are destroyed, and the list is asked to show before the
// overlay is told to hide.
void PanelGamePlay::HomeOnClick() {
  screens::LogEvent("Click_btn_home_" + std::to_string(GamePlay::Instance->LevelNumber()));
  UIManager::Instance->Show<PanelLevel>();
  UIManager::Instance->Hide<PanelGamePlay>();
  GamePlay::Instance->DestroyMapAndChacrater();
}

void PanelGamePlay::AddEvent() {
  // Pause and replay are required fields and are bound without a null test; the optional home
  // button is left to the base, which tests it.
  btnPause->AddEvent(ui::Action(this, &PanelGamePlay::PauseOnClick));
  btnReplay->AddEvent(ui::Action(this, &PanelGamePlay::ReplayOnClick));
  PanelBase::AddEvent();
}

void PanelGamePlay::RemoveEvent() {
  btnPause->RemoveEvent(ui::Action(this, &PanelGamePlay::PauseOnClick));
  btnReplay->RemoveEvent(ui::Action(this, &PanelGamePlay::ReplayOnClick));
  PanelBase::RemoveEvent();
}

// `BG` is the one field here that content may leave out. The others are used above without a null
// test in at least one place, so dropping `Required` from one means adding tests there.
void PanelGamePlay::Describe(content::TypeBuilder<PanelGamePlay>& t) {
  t.Field("btnPause", &PanelGamePlay::btnPause, content::Required)
      .Field("btnReplay", &PanelGamePlay::btnReplay, content::Required)
      .Field("rightHand", &PanelGamePlay::rightHand, content::Required)
      .Field("leftHand", &PanelGamePlay::leftHand, content::Required)
      .Field("jumpHand", &PanelGamePlay::jumpHand, content::Required)
      .Field("gameControl", &PanelGamePlay::gameControl, content::Required)
      .Field("BG", &PanelGamePlay::BG)
      .Field("txtTut", &PanelGamePlay::txtTut, content::Required)
      .Operation("ActiveAction", &PanelGamePlay::ActiveAction)
      .Operation("DeActiveAction", &PanelGamePlay::DeActiveAction)
      .Operation("ActiveJump", &PanelGamePlay::ActiveJump)
      .Operation("DeActiveJump", &PanelGamePlay::DeActiveJump)
      .Operation("ShowRightHand", &PanelGamePlay::ShowRightHand)
      .Operation("ShowLeftHand", &PanelGamePlay::ShowLeftHand)
      .Operation("ShowJumpHand", &PanelGamePlay::ShowJumpHand)
      .Operation("HideRightHand", &PanelGamePlay::HideRightHand)
      .Operation("HideLeftHand", &PanelGamePlay::HideLeftHand)
      .Operation("HideJumpHand", &PanelGamePlay::HideJumpHand);
}
