#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/CallbackGuard.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/EnumRemoteVarible.h"
#include "services/RemoteValue.h"
#include "services/RemoteVariableInfoSO.h"

namespace services {

/// The remote variables: every read gets a value at once (the last fetched
/// value cached in the save store, or the authored default), and each start of
/// the services core refreshes them from the remote-config service.
class RemoteConfigControl : public engine::ComponentOf<RemoteConfigControl> {
 public:
  static inline engine::InstanceSlot<RemoteConfigControl> Instance;
  /// Raised after a successful fetch has been applied and cached.
  static inline engine::Event<> OnFetchDone;
  /// Set just before the first `OnFetchDone` of the run; never reset.
  static bool IsFetchDone;

  explicit RemoteConfigControl(std::shared_ptr<RemoteVariableInfoSO> asset = nullptr)
      : _remoteVariableInfoSO(std::move(asset)) {}

  /// The current value of `key`, tagged with its type; empty when the asset
  /// lacks the key.
  RemoteValue GetValue(EnumRemoteVarible key) const;
  /// Hands the defaults to the service and starts a fetch.
  void Init();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<RemoteVariableInfoSO> _remoteVariableInfoSO;

 private:
  void FetchDataAsync();
  void FetchComplete(sdk::FetchTaskOutcome outcome);
  void RefrectProperties();
  static sdk::RemoteConfigService* Service();

  std::map<std::string, RemoteVariableInfo*, std::less<>> _remoteVariables;
  sdk::CallbackGuard guard_;
};

}  // namespace services
