/*
 * Runs the game's frames on the page's animation frames and passes scenes, results and replays to
 * functions the page may define on `Module`. A function the page does not define is skipped, so
 * the game also runs on a page without them.
 */
#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>

#include "platform/host/Host.h"

namespace host {
namespace {

EM_JS(void, ShowOnPage, (const char* line), {
  if (Module.showResult) Module.showResult(UTF8ToString(line));
});

EM_JS(void, MarkScene, (const char* scene), {
  if (Module.showScene) Module.showScene(UTF8ToString(scene));
});

EM_JS(void, AskScreenAwake, (int awake), {
  if (Module.keepScreenAwake) Module.keepScreenAwake(!!awake);
});

EM_JS(void, OfferRun, (const char* replay), {
  if (Module.shareRun) Module.shareRun(UTF8ToString(replay));
});

EM_JS(double, PageAgeMs, (), { return performance.now(); });

struct Loop {
  std::function<bool()> frame;
  std::function<void()> end;
};

// After the last frame the page's loop is cancelled before `end` runs, so no further frame follows
// it; the Loop is freed here.
void Step(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  loop->end();
  delete loop;
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void* arg) {
  (*static_cast<std::function<void(bool)>*>(arg))(!e->hidden);
  return EM_FALSE;
}

}  // namespace

// Frames come from the page's animation frames. Simulating an endless loop
// leaves the caller's stack in place, so what it owns outlives this call.
void RunFrames(std::function<bool()> frame, std::function<void()> end) {
  // The 0 asks for the browser's own frame rate. Step owns the Loop from here on.
  emscripten_set_main_loop_arg(Step, new Loop{std::move(frame), std::move(end)}, 0, 1);
}

void WatchVisibility(std::function<void(bool)> changed) {
  // Static because the browser keeps a pointer to it after this call returns; a second call
  // replaces the function in place.
  static std::function<void(bool)> watcher;
  watcher = std::move(changed);
  emscripten_set_visibilitychange_callback(&watcher, EM_FALSE, VisibilityChanged);
}

bool HeadlessRunsDraw() {
  return true;
}

bool ArgumentsFromAnAddress() {
  return true;
}

double SecondsSincePageOpened() {
  return PageAgeMs() / 1000.0;
}

void ShowScene(const std::string& scene) {
  MarkScene(scene.c_str());
}

void KeepScreenAwake(bool awake) {
  AskScreenAwake(awake ? 1 : 0);
}

bool CanShareRuns() {
  return true;
}

void ShareRun(const std::string& replay) {
  OfferRun(replay.c_str());
}

void ShowResult(const std::string& line) {
  std::cout << line << std::endl;
  ShowOnPage(line.c_str());
}

}  // namespace host
