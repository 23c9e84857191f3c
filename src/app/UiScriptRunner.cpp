#include "app/UiScriptRunner.h"

#include <fmt/format.h>

#include "app/Canvas.h"
#include "app/Replay.h"
#include "app/ScriptDrive.h"
#include "app/ScriptTarget.h"
#include "app/TapReadiness.h"
#include "app/TextDump.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

namespace app {
namespace {
using Kind = UiScriptStep::Kind;
using Phase = engine::PointerEvent::Phase;
// Script pointers stay clear of the mouse (0) and the fingers (1 and up).
constexpr int kFirstScriptPointer = 1000;
// Canvas pixels an element may move between frames and count as standing still.
constexpr float kStill = 1.0f;
}  // namespace

UiScriptRunner::UiScriptRunner() = default;

// Copies only the script and its callback. Progress, held pointers, the canvas and a drive belong
// to one runner, so the copy starts without them.
UiScriptRunner::UiScriptRunner(const UiScriptRunner& other)
    : ComponentOf(other), file(other.file), steps(other.steps), onFail(other.onFail) {}

UiScriptRunner::~UiScriptRunner() = default;

void UiScriptRunner::Update() {
  while (!finished_ && next_ < steps.size()) {
    if (!Run(steps[next_])) return;
    // Fail has ended the script inside Run. Leaving before the increment keeps next_ on the step
    // that failed.
    if (finished_) return;
    ++next_;
    // The waiting steps share this counter, so each has to start from zero.
    waited_ = 0;
    // Pointer actions take their frame; the next action comes on the next one.
    Kind k = steps[next_ - 1].kind;
    if (k == Kind::Tap || k == Kind::Hold || k == Kind::Release) return;
  }
  finished_ = true;
}

bool UiScriptRunner::Run(const UiScriptStep& step) {
  switch (step.kind) {
    case Kind::Tap:
      return Pointer(step, -1);
    case Kind::Hold:
      return Pointer(step, static_cast<int>(Phase::Down));
    case Kind::Release:
      return Pointer(step, static_cast<int>(Phase::Up));
    case Kind::Wait:
      waited_ += engine::Time::UnscaledDeltaTime();
      return waited_ + 1e-9 >= step.seconds;
    case Kind::Screenshot:
      return Screenshot(step.argument);
    case Kind::Texts:
      if (!WriteShownTexts(*gameObject().engine(), step.argument))
        Fail(step, fmt::format("the texts file \"{}\" could not be written", step.argument));
      return true;
    case Kind::ExpectVisible:
      if (!FindScriptTarget(step.argument))
        Fail(step, fmt::format("\"{}\" is not shown", step.argument));
      return true;
    case Kind::ExpectText:
      return ExpectText(step);
    case Kind::WaitFor:
      return WaitFor(step);
    case Kind::Drive:
      return Drive(step);
  }
  return true;
}

int UiScriptRunner::PointerFor(const std::string& name) {
  auto it = holds_.find(name);
  if (it != holds_.end()) return it->second;
  int id = kFirstScriptPointer + 1 + static_cast<int>(holds_.size());
  holds_[name] = id;
  return id;
}

// A tap waits for its element to take input, presses its centre, and
// releases there on the next frame; hold and release are one half each
// (phase -1: a tap).
bool UiScriptRunner::Pointer(const UiScriptStep& step, int phase) {
  engine::Engine& engine = *gameObject().engine();
  engine::Input& input = engine.input();
  if (phase < 0 && tapPending_) return ReleaseTap(step);
  engine::GameObject* element = FindScriptTarget(step.argument);
  if (phase < 0) return PressTap(step, element);
  if (!element) {
    Fail(step, fmt::format("no element \"{}\" is shown", step.argument));
    return true;
  }
  engine::Vec2 at = element->GetComponent<ui::RectTransform>()->CanvasCenter();
  int id = PointerFor(step.argument);
  input.PushPointer({id, static_cast<Phase>(phase), at});
  if (phase == static_cast<int>(Phase::Up)) holds_.erase(step.argument);
  return true;
}

// Counted on the unscaled clock, as wait_for is. An element still moving (a
// screen sliding in) is not pressed: the release would miss it.
bool UiScriptRunner::PressTap(const UiScriptStep& step, engine::GameObject* element) {
  engine::Engine& engine = *gameObject().engine();
  std::optional<engine::Vec2> at;
  if (element) at = element->GetComponent<ui::RectTransform>()->CanvasCenter();
  // A pulsing button's centre wavers by a fraction of a pixel.
  bool still = at && lastCentre_ && engine::Vec2::Distance(*at, *lastCentre_) < kStill;
  lastCentre_ = at;
  std::string why = !element ? "it is not shown"
                    : !still ? "it is still moving"
                             : WhyNoTap(engine, *element, *at);
  if (!why.empty()) {
    waited_ += engine::Time::UnscaledDeltaTime();
    if (waited_ + 1e-9 < step.seconds) return false;
    Fail(step,
         fmt::format("\"{}\" took no input within {} s: {}", step.argument, step.seconds, why));
    return true;
  }
  tapPending_ = true;
  tapAt_ = *at;
  lastCentre_.reset();
  tapped_ = engine::ObjectRef(element);
  engine.input().PushPointer({kFirstScriptPointer, Phase::Down, tapAt_});
  return false;
}

// A button's release that no longer reaches it clicks nothing. (One that acts
// on its press has done its work by then.)
bool UiScriptRunner::ReleaseTap(const UiScriptStep& step) {
  engine::Engine& engine = *gameObject().engine();
  tapPending_ = false;
  engine::GameObject* element = tapped_.get();
  const auto* button = element ? dynamic_cast<const ButtonBase*>(TapHandlerOf(*element)) : nullptr;
  std::string why = !element                                    ? "it went away"
                    : button && !button->IsExecuteOnPointerDown ? WhyNoTap(engine, *element, tapAt_)
                                                                : "";
  engine.input().PushPointer({kFirstScriptPointer, Phase::Up, tapAt_});
  if (!why.empty())
    Fail(step,
         fmt::format("the tap on \"{}\" did nothing: before its release {}", step.argument, why));
  return true;
}

bool UiScriptRunner::Screenshot(const std::string& path) {
  // Created at the first screenshot and kept for later ones, so a script without screenshots needs
  // no canvas.
  if (!canvas_) canvas_ = Canvas::Offscreen();
  bool ok = canvas_ != nullptr;
  if (ok) {
    canvas_->Render(*gameObject().engine());
    ok = canvas_->SavePng(path);
  }
  // Run is called before next_ moves on, so this is still the screenshot step.
  if (!ok) Fail(steps[next_], fmt::format("the screenshot \"{}\" could not be written", path));
  return true;
}

// Looks once and does not wait; a label that appears later needs a wait_for before it. The text
// has to match exactly, including case and spaces.
bool UiScriptRunner::ExpectText(const UiScriptStep& step) {
  engine::GameObject* element = FindScriptTarget(step.argument);
  const ui::Text* label = element ? element->GetComponent<ui::Text>() : nullptr;
  if (!element)
    Fail(step, fmt::format("\"{}\" is not shown", step.argument));
  else if (!label)
    Fail(step, fmt::format("\"{}\" is not a label", step.argument));
  else if (label->text != step.text)
    Fail(step, fmt::format("\"{}\" reads \"{}\"", step.argument, label->text));
  return true;
}

// Counted on the unscaled clock: the screens that stop game time are often
// what a script waits for.
bool UiScriptRunner::WaitFor(const UiScriptStep& step) {
  // The look comes before the clock, so an element that is there passes even with a limit of 0.
  // With a limit of 1 s and frames of 0.25 s, the fourth look without success fails the step.
  if (FindScriptTarget(step.argument)) return true;
  waited_ += engine::Time::UnscaledDeltaTime();
  if (waited_ + 1e-9 < step.seconds) return false;
  Fail(step, fmt::format("\"{}\" was not shown within {} s", step.argument, step.seconds));
  return true;
}

bool UiScriptRunner::Drive(const UiScriptStep& step) {
  std::string error;
  std::optional<Replay> replay = Replay::Load(step.argument, error);
  // The file is read before the old drive is touched, so an unreadable replay leaves that drive in
  // place.
  if (!replay) {
    Fail(step, error);
    return true;
  }
  engine::Engine& engine = *gameObject().engine();
  // A drive already going gives way to the new one.
  if (engine::GameObject* old = drive_.get()) engine.Destroy(old);
  engine::GameObject* host = engine.CreateObject("ScriptDrive");
  host->AddComponent<ScriptDrive>()->replay = std::move(*replay);
  drive_ = engine::ObjectRef(host);
  // Done as soon as the drive is set up: the next steps run while the replay is still playing.
  return true;
}

void UiScriptRunner::Fail(const UiScriptStep& step, const std::string& problem) {
  // Two texts are kept: this one has the step and its problem, the next adds the file and the
  // step's number, as in: a.json: step 2 {"tap":"Play"}: no element "Play" is shown.
  problem_ = fmt::format("{}: {}", step.written, problem);
  error_ = fmt::format("{}: step {} {}: {}", file, next_ + 1, step.written, problem);
  engine::Log::Error("UI script failed: " + error_);
  // Set before the callback, so whoever it calls already finds the script finished.
  finished_ = true;
  if (onFail) onFail();
}

}  // namespace app
