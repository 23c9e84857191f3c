/*
 * Polls the services core from a coroutine, sending one dependency check per attempt. Answers
 * return through a guarded callback to OnCheckAnswered, which sets the flag that ends the loop.
 * The loop doesn't wait for an answer before the next attempt, so several checks can be open at
 * once.
 */
#include "services/FirebaseManager.h"

#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"

namespace services {

namespace {
constexpr float kMaxAttempts = 60.0f;
}

void FirebaseManager::Awake() {
  Instance.Set(this);
}

void FirebaseManager::Start() {
  StartCoroutine(CheckUntilReady(), "CheckUntilReady");
}

engine::Routine FirebaseManager::CheckUntilReady() {
  while (!_isInitialized && _timeInit < kMaxAttempts) {
    // Counted before the request, so an attempt that throws or finds no core still uses up one of
    // the 60.
    _timeInit += 1.0f;
    try {
      sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
      if (sdk::ServicesCore* core = registry ? registry->servicesCore() : nullptr)
        core->CheckAndFixDependenciesAsync(
            guard_.Wrap([this](sdk::DependencyStatus s) { OnCheckAnswered(s); }));
    } catch (...) {
      // A failed request is simply retried on the next attempt.
    }
    co_await engine::WaitForSeconds(1.0);
  }
}

void FirebaseManager::OnCheckAnswered(sdk::DependencyStatus status) {
  if (status != sdk::DependencyStatus::Available) {
    engine::Log::Debug(std::string("Could not resolve all services core dependencies: ") +
                       sdk::DependencyStatusName(status));
    return;
  }
  engine::Log::Debug("Services core dependencies are available.");
  // The flag and the app pointer are set before the event is raised, so handlers can already read
  // both.
  _isInitialized = true;
  if (sdk::SdkRegistry* registry = sdk::SdkRegistry::Current())
    if (sdk::ServicesCore* core = registry->servicesCore()) app_ = &core->DefaultInstance();
  OnInitDone.Raise();
}

}  // namespace services
