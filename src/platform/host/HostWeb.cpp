#include <emscripten.h>

#include <iostream>

#include "platform/host/Host.h"

namespace host {
namespace {

EM_JS(void, ShowOnPage, (const char* line), {
  if (Module.showResult) Module.showResult(UTF8ToString(line));
});

struct Loop {
  std::function<bool()> frame;
  std::function<void()> end;
};

void Step(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  loop->end();
  delete loop;
}

}  // namespace

// Frames come from the page's animation frames. Simulating an endless loop
// leaves the caller's stack in place, so what it owns outlives this call.
void RunFrames(std::function<bool()> frame, std::function<void()> end) {
  emscripten_set_main_loop_arg(Step, new Loop{std::move(frame), std::move(end)}, 0, 1);
}

bool HeadlessRunsDraw() {
  return true;
}

void ShowResult(const std::string& line) {
  std::cout << line << std::endl;
  ShowOnPage(line.c_str());
}

}  // namespace host
