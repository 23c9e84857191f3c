#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/CallbackGuard.h"

namespace Brightfold {

/// Install tracking's own start of the services core: checks the core's
/// dependencies, retrying every 60 scaled seconds until they are available,
/// then marks the core ready and raises `OnFirebaseInitialized`.
class BFFirebase : public engine::ComponentOf<BFFirebase> {
 public:
  static inline engine::InstanceSlot<BFFirebase> instance;
  /// The core has started; cleared when the running instance goes away.
  static bool IsInitialized;
  static inline engine::Event<> OnFirebaseInitialized;
  static constexpr double kRetrySeconds = 60.0;

  bool _autoInit = true;

  void Initialize();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine InitFirebaseApp();
  static void Mark(bool ready);
  sdk::CallbackGuard guard_;
};

}  // namespace Brightfold
