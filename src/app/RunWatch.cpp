/*
 * Replays the finished run and then puts the result screen back. Begin saves the bonus coins,
 * creates the player and switches the screens before it starts the level; Update moves the
 * progress bar and stops a watch that overruns; End takes Begin's work down again. Requests arrive
 * as events from the result and watch screens, and GamePlay's watching flag tells all of them
 * whether a watch is on.
 */
#include "app/RunWatch.h"

#include "app/ReplayPlayer.h"
#include "app/RunRecorder.h"
#include "core/GamePlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelWatch.h"
#include "ui/PanelWinLose.h"
#include "ui/UIManager.h"

namespace app {

void RunWatch::Awake() {
  // The handlers capture this, so OnDestroy has to drop them before the object is gone.
  PanelWinLose::WatchAsked.Subscribe(this, [this] { Begin(); });
  PanelWinLose::WatchOver.Subscribe(this, [this] { End(); });
  PanelWatch::BackAsked.Subscribe(this, [this] { End(); });
}

void RunWatch::OnDestroy() {
  PanelWinLose::WatchAsked.Unsubscribe(this);
  PanelWinLose::WatchOver.Unsubscribe(this);
  PanelWatch::BackAsked.Unsubscribe(this);
}

bool RunWatch::Watching() const {
  return GamePlay::Instance && GamePlay::Instance->IsWatching;
}

void RunWatch::Begin() {
  if (Watching() || !recorder || !recorder->lastRun() || !UIManager::Instance) return;
  const Replay& replay = *recorder->lastRun();
  engine::Engine& engine = *gameObject().engine();
  // The player comes before the new rider, so it sees each step first.
  run_ = engine.CreateObject("WatchedRun");
  player_ = run_->AddComponent<ReplayPlayer>();
  player_->replay = replay;
  // With a last step of 400 the bar is half full at step 200, and Update ends the watch at step
  // 651. An empty replay gives 0: the bar is full at once and the watch ends at step 251.
  length_ = replay.steps.empty() ? 0 : replay.steps.back().step;
  bonusCoins_ = GamePlay::Instance->CoinBouns;
  UIManager& screens = *UIManager::Instance;
  screens.Get<PanelWinLose>().HideForWatch();
  screens.Get<PanelGamePlay>().SetWatching(true);
  screens.Get<PanelWatch>().SetProgress(0);
  screens.Show<PanelWatch>();
  GamePlay::Instance->WatchLevel();
}

void RunWatch::Update() {
  if (!Watching() || !player_) return;
  long played = player_->steps();
  if (played > length_ + kStepsPastTheEnd) return End();
  float done = length_ > 0 ? static_cast<float>(played) / static_cast<float>(length_) : 1.0f;
  UIManager::Instance->Get<PanelWatch>().SetProgress(done);
}

void RunWatch::End() {
  // Two events lead here, so a call with no watch on does nothing.
  if (!Watching()) return;
  engine::Engine& engine = *gameObject().engine();
  // Its last late update may still run this frame: let it release the keys.
  if (player_) player_->replay.steps.clear();
  if (run_) engine.Destroy(run_.get());
  for (engine::Key k : {engine::Key::Left, engine::Key::Right, engine::Key::Space})
    engine.input().SetKey(k, false);
  GamePlay::Instance->EndWatch();
  // The coins go back before the result screen returns, so it finds the finished run's bonus and
  // not the watched one's.
  GamePlay::Instance->CoinBouns = bonusCoins_;
  UIManager& screens = *UIManager::Instance;
  screens.Get<PanelWatch>().SetProgress(1);
  screens.Hide<PanelWatch>();
  screens.Get<PanelGamePlay>().SetWatching(false);
  screens.Get<PanelWinLose>().ShowAfterWatch();
}

}  // namespace app
