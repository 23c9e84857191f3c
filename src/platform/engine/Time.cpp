/*
 * Answers time queries from the TimeState of the current engine, looked up at each call, so
 * nothing is kept here. Scaled delta and scaled time switch to their physics values inside a fixed
 * step, while RealtimeSinceStartup asks the clock itself.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
TimeState& T() {
  return Engine::Current().time();
}
}  // namespace

float Time::DeltaTime() {
  return T().inFixedStep ? TimeState::kFixedStep : T().deltaTime;
}
float Time::UnscaledDeltaTime() {
  return T().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
  return TimeState::kFixedStep;
}
float Time::TimeScale() {
  return T().timeScale;
}
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) {
  T().timeScale = scale < 0 ? 0 : scale;
}
double Time::TimeSinceStart() {
  return T().inFixedStep ? T().fixedTime : T().time;
}
double Time::UnscaledTime() {
  return T().unscaledTime;
}
double Time::RealtimeSinceStartup() {
  return Engine::Current().clock().Now();
}
long Time::FrameCount() {
  return T().frameCount;
}
int Time::TargetFrameRate() {
  return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
  T().targetFrameRate = fps;
}

}  // namespace engine
