#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/CallbackGuard.h"
#include "platform/sdk/ServicesCore.h"

namespace services {

/// Starts the services core that remote config and analytics share: from the
/// scene start it asks the core to check its dependencies once a scaled second,
/// at most 60 times, until one answer is Available; each such answer raises
/// `OnInitDone`.
class FirebaseManager : public engine::ComponentOf<FirebaseManager> {
 public:
  static inline engine::InstanceSlot<FirebaseManager> Instance;
  /// Raised on every Available answer (possibly more than once per run).
  static inline engine::Event<> OnInitDone;

  bool IsInitialized() const { return _isInitialized; }
  /// Start-up attempts made so far.
  float TimeInit() const { return _timeInit; }
  /// The core's default app object; null until the core is ready.
  const sdk::ServicesApp* App() const { return app_; }

  void Awake() override;
  void Start() override;

 private:
  engine::Routine CheckUntilReady();
  void OnCheckAnswered(sdk::DependencyStatus status);

  float _timeInit = 0.0f;
  bool _isInitialized = false;
  const sdk::ServicesApp* app_ = nullptr;
  sdk::CallbackGuard guard_;
};

}  // namespace services
