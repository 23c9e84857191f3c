#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/UiScript.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vec2.h"

namespace app {

class Canvas;

/// Plays a UI script against the running game, one action at a time,
/// through the same pointer events a finger makes. A tap waits (5 s unless
/// the step says) until its element would take it. A tap that never could,
/// or whose release no longer reaches its element, an action on an element
/// that is not shown, a label that reads otherwise, a wait_for that runs
/// out, an unreadable replay or a screenshot that cannot be written ends
/// the script as failed.
class UiScriptRunner : public engine::ComponentOf<UiScriptRunner> {
 public:
  UiScriptRunner();
  UiScriptRunner(const UiScriptRunner& other);
  ~UiScriptRunner() override;

  std::string file;
  std::vector<UiScriptStep> steps;
  /// Called once when an action fails.
  std::function<void()> onFail;

  bool finished() const { return finished_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  /// What went wrong, without the file and step (empty while all is well).
  const std::string& problem() const { return problem_; }
  /// Actions completed so far.
  int completed() const { return static_cast<int>(next_); }

  void Update() override;

 private:
  /// Runs the current action; true when it is complete.
  bool Run(const UiScriptStep& step);
  bool Pointer(const UiScriptStep& step, int phase);
  bool PressTap(const UiScriptStep& step, engine::GameObject* element);
  bool ReleaseTap(const UiScriptStep& step);
  bool Screenshot(const std::string& path);
  bool ExpectText(const UiScriptStep& step);
  bool WaitFor(const UiScriptStep& step);
  bool Drive(const UiScriptStep& step);
  void Fail(const UiScriptStep& step, const std::string& problem);
  int PointerFor(const std::string& name);

  size_t next_ = 0;
  bool tapPending_ = false;
  engine::Vec2 tapAt_;
  engine::ObjectRef tapped_;
  /// Where the element to tap was at the last try.
  std::optional<engine::Vec2> lastCentre_;
  double waited_ = 0;
  bool finished_ = false;
  std::string error_;
  std::string problem_;
  std::map<std::string, int> holds_;
  std::unique_ptr<Canvas> canvas_;
  engine::ObjectRef drive_;
};

}  // namespace app
