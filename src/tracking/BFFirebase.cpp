#include "tracking/BFFirebase.h"

#include <memory>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"

namespace Brightfold {

bool BFFirebase::IsInitialized = false;

void BFFirebase::Awake() {
  instance.Set(this);
}

void BFFirebase::OnDestroy() {
  if (instance != this) return;
  instance.Release(this);
  IsInitialized = false;
}

void BFFirebase::Start() {
  if (_autoInit) Initialize();
}

void BFFirebase::Initialize() {
  StartCoroutine(InitFirebaseApp(), "InitFirebaseApp");
}

void BFFirebase::Mark(bool ready) {
  // Set before the raise, so handlers already see the core as ready.
  IsInitialized = ready;
  if (ready) OnFirebaseInitialized.Raise();
}

namespace {

/// Starts one dependency check; false when it could not even be asked.
bool StartCheck(const sdk::CallbackGuard& guard,
                const std::shared_ptr<std::optional<sdk::DependencyStatus>>& status) {
  // An exception counts as "could not ask", so the coroutine retries instead of ending.
  try {
    sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
    sdk::ServicesCore* core = registry ? registry->servicesCore() : nullptr;
    if (!core) return false;
    core->CheckAndFixDependenciesAsync(
        guard.Wrap([status](sdk::DependencyStatus s) { *status = s; }));
    // Means only that the check was requested; its result arrives through `status`.
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

engine::Routine BFFirebase::InitFirebaseApp() {
  // g++ 12 destroys a co_await's temporaries twice: waits capture only plain
  // pointers, and no `continue` jumps past a co_await.
  while (!IsInitialized) {
    // A fresh slot per attempt, so the wait cannot be ended by the previous attempt's answer.
    auto status = std::make_shared<std::optional<sdk::DependencyStatus>>();
    if (StartCheck(guard_, status)) {
      auto* answer = status.get();
      co_await engine::WaitUntil([answer] { return answer->has_value(); });
      if (**status != sdk::DependencyStatus::Available)
        engine::Log::Errorf("Could not resolve all Firebase dependencies: {}",
                            sdk::DependencyStatusName(**status));
      Mark(**status == sdk::DependencyStatus::Available);
    } else {
      engine::Log::Debug("BFFirebase: init failed. Retrying...");
    }
    // Covers both a failed request and an unfavourable answer; success skips the pause and ends
    // the loop.
    if (!IsInitialized) co_await engine::WaitForSeconds(kRetrySeconds);
  }
}

}  // namespace Brightfold
