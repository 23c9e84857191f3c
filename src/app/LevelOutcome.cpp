/*
 * Decides how a run ended and writes it into a report line. The win arrives through the finish's
 * event and the death is polled every frame; whichever comes first is kept, with its step and real
 * time. Steps measure the run's length, while the real clock only times the wait for the result
 * screen. With progress reporting on, physics steps also log new farthest points, from which the
 * stall and the longest wait are worked out when the report is made.
 */
#include "app/LevelOutcome.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "level/goals/FinishPos.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimeState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WorldHash.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "rider/RockArm.h"
#include "rider/RockHead.h"
#include "rider/RockLeg.h"

namespace app {
namespace {
// The result screen opens this long after the outcome (real seconds).
constexpr double kLoseScreenDelay = ChacracterBase::kShowResultDelayMs / 1000.0;
constexpr double kWinScreenDelay = 1.0;
constexpr float kStallReach = 4.0f;

const ChacracterBase* Rider() {
  return CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
}
}  // namespace

void LevelOutcome::Awake() {
  FinishPos::ActionWin.Subscribe(this, [this] {
    if (result_ == Result::None) Settle(Result::Win);
  });
}

void LevelOutcome::OnDestroy() {
  // The handler captures `this`, so it must not outlive the component.
  FinishPos::ActionWin.Unsubscribe(this);
}

void LevelOutcome::FixedUpdate() {
  // Counted before the early return, because the run's length needs the steps even when no
  // progress is logged.
  long step = rider_.CountStep();
  const ChacracterBase* r = Rider();
  if (step < 0 || !reportProgress || !r || !r->movement || !r->movement->wheel) return;
  float x = r->movement->wheel->position().x;
  // A point must beat the last by more than one unit: after 0, x = 0.8 is skipped and 1.2 is
  // stored.
  if (highs_.empty() || x > highs_.back().second + 1.0f) highs_.emplace_back(step, x);
}

void LevelOutcome::Update() {
  if (result_ != Result::None) return;
  const ChacracterBase* rider = Rider();
  if (rider && ActiveRider::IsActive() && rider->IsDie()) Settle(Result::Lose);
}

void LevelOutcome::Settle(Result result) {
  result_ = result;
  endStep_ = rider_.steps();
  settledAt_ = engine::Time::RealtimeSinceStartup();
}

double LevelOutcome::ScreenDelay(bool won) {
  return won ? kWinScreenDelay : kLoseScreenDelay;
}

bool LevelOutcome::Done() const {
  if (result_ == Result::None) return false;
  return engine::Time::RealtimeSinceStartup() - settledAt_ >= ScreenDelay(result_ == Result::Win);
}

double LevelOutcome::Seconds() const {
  // Steps may still be counted after the result, so a settled run uses its stored step: 1500 steps
  // give 30 s.
  long steps = result_ == Result::None ? rider_.steps() : endStep_;
  return static_cast<double>(steps) / kStepsPerSecond;
}

void LevelOutcome::Report(nlohmann::json& line) const {
  line.erase("frames");
  line["level"] = level;
  line["bonus"] = bonus;
  line["result"] = result_ == Result::Lose ? "lose" : result_ == Result::Win ? "win" : "timeout";
  line["seconds"] = Seconds();
  nlohmann::json broken = nlohmann::json::array();
  if (const ChacracterBase* r = Rider()) {
    auto add = [&](const char* name, bool off) {
      if (off) broken.push_back(name);
    };
    add("head", r->head && r->head->IsBreaked);
    add("armLeft", r->armLeft && r->armLeft->IsBreaked);
    add("armRight", r->armRight && r->armRight->IsBreaked);
    add("legLeft", r->legLeft && r->legLeft->IsBreaked);
    add("legRight", r->legRight && r->legRight->IsBreaked);
  }
  line["broken"] = broken;
  line["hash"] = physics::WorldHash(gameObject().engine()->System<physics::PhysicsWorld>().box2d());
  const ChacracterBase* r = Rider();
  if (reportProgress && r && r->movement && r->movement->wheel) {
    line["x"] = std::round(static_cast<double>(r->movement->wheel->position().x) * 100.0) / 100.0;
    // A rider stuck against a wall creeps on: it stalled where it first got
    // within a few units of its farthest.
    float best = highs_.empty() ? 0.0f : highs_.back().second;
    // With highs at 10, 11.5, 13 and 16 the threshold is 12, so the step that reached 13 is
    // reported, not the one at 16.
    auto stall = std::find_if(highs_.begin(), highs_.end(),
                              [best](const auto& h) { return h.second >= best - kStallReach; });
    line["farthest"] =
        static_cast<double>(stall == highs_.end() ? 0 : stall->first) / kStepsPerSecond;
    line["xMax"] = std::round(static_cast<double>(best) * 100.0) / 100.0;
    ReportLongestWait(line);
  }
}

void LevelOutcome::ReportLongestWait(nlohmann::json& line) const {
  long end = result_ == Result::None ? rider_.steps() : endStep_;
  long longest = 0;
  long from = 0;
  float at = 0.0f;
  // Each high lasts until the next one or the run's end, and equal waits keep the earliest. Highs
  // at steps 0, 100 and 350 with the end at 400 give waits of 100, 250 and 50 steps, so 5 s from
  // second 2 is reported.
  for (size_t i = 0; i < highs_.size() && highs_[i].first <= end; ++i) {
    // A high logged after the result must not stretch the wait past the end.
    long next = i + 1 < highs_.size() ? std::min(highs_[i + 1].first, end) : end;
    if (next - highs_[i].first > longest) {
      longest = next - highs_[i].first;
      from = highs_[i].first;
      at = highs_[i].second;
    }
  }
  line["wait"] = {{"seconds", static_cast<double>(longest) / kStepsPerSecond},
                  {"from", static_cast<double>(from) / kStepsPerSecond},
                  {"x", std::round(static_cast<double>(at) * 100.0) / 100.0}};
}

}  // namespace app
