/*
 * On the desktop the frames run in a plain blocking loop and a run's result goes to standard
 * output; the calls meant for a page do nothing or answer false or 0.
 */
#include <iostream>

#include "platform/host/Host.h"

namespace host {

void RunFrames(std::function<bool()> frame, std::function<void()> end) {
  while (frame()) {
  }
  end();
}

void WatchVisibility(std::function<void(bool)>) {}

bool HeadlessRunsDraw() {
  return false;
}

bool ArgumentsFromAnAddress() {
  return false;
}

double SecondsSincePageOpened() {
  return 0;
}

void ShowScene(const std::string&) {}

void KeepScreenAwake(bool) {}

bool CanShareRuns() {
  return false;
}

void ShareRun(const std::string&) {}

void ShowResult(const std::string& line) {
  std::cout << line << std::endl;
}

}  // namespace host
