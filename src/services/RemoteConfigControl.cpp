/*
 * Keeps the remote variables in step with the remote-config service. Awake loads the entries and
 * indexes them by key name; the services-ready event then runs Init, which hands over the defaults
 * and starts a fetch. FetchComplete copies the values into the entries only when the service
 * reports success, and RefrectProperties then announces them. GetValue can be called at any time
 * and reads whatever the entry holds.
 */
#include "services/RemoteConfigControl.h"

#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"
#include "services/FirebaseManager.h"

namespace services {

bool RemoteConfigControl::IsFetchDone = false;

using engine::Log;

sdk::RemoteConfigService* RemoteConfigControl::Service() {
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  return registry ? registry->remoteConfig() : nullptr;
}

void RemoteConfigControl::Awake() {
  Instance.Set(this);
  _remoteVariables.clear();
  if (!_remoteVariableInfoSO) return;
  for (RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos()) {
    info.LoadData();
    // The map stores pointers into the config's own list, so those entries must stay in place
    // while the map is in use. If a key occurs twice, emplace keeps the first entry.
    _remoteVariables.emplace(std::string(RemoteVaribleName(info.Type)), &info);
  }
}

void RemoteConfigControl::OnEnable() {
  FirebaseManager::OnInitDone.Subscribe(this, [this] { Init(); });
}

void RemoteConfigControl::OnDisable() {
  FirebaseManager::OnInitDone.Unsubscribe(this);
}

RemoteValue RemoteConfigControl::GetValue(EnumRemoteVarible key) const {
  auto it = _remoteVariables.find(RemoteVaribleName(key));
  // A key without an entry gives a default-constructed value instead of an error.
  return it == _remoteVariables.end() ? RemoteValue() : it->second->GetValue();
}

void RemoteConfigControl::Init() {
  std::map<std::string, sdk::ConfigValue::Raw> defaults;
  if (_remoteVariableInfoSO)
    for (const RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos())
      std::visit([&](const auto& v) { defaults[std::string(RemoteVaribleName(info.Type))] = v; },
                 *info.GetDefaultValue().value());
  Log::Debug("RemoteConfig configured and ready!");
  // Defaults are handed over before the fetch is started. Init runs on each ready event, so both
  // steps can repeat.
  if (sdk::RemoteConfigService* service = Service()) service->SetDefaultsAsync(defaults);
  FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
  Log::Debug("Fetching data...");
  sdk::RemoteConfigService* service = Service();
  if (!service) {
    // Takes the ordinary completion path so the failure is logged; FetchComplete then returns
    // early because there is no service, and IsFetchDone is left unchanged.
    FetchComplete(sdk::FetchTaskOutcome::Faulted);
    return;
  }
  service->FetchAsync(0.0, guard_.Wrap([this](sdk::FetchTaskOutcome o) { FetchComplete(o); }));
}

void RemoteConfigControl::FetchComplete(sdk::FetchTaskOutcome outcome) {
  switch (outcome) {
    case sdk::FetchTaskOutcome::Canceled:
      Log::Debug("Fetch canceled.");
      break;
    case sdk::FetchTaskOutcome::Faulted:
      Log::Debug("Fetch encountered an error.");
      break;
    case sdk::FetchTaskOutcome::Completed:
      Log::Debug("Fetch completed successfully!");
      break;
  }
  sdk::RemoteConfigService* service = Service();
  if (!service) return;
  sdk::ConfigInfo info = service->Info();
  // The outcome above is only logged; the service's own last status decides whether values are
  // applied. On Failure or Pending the entries keep their values and OnFetchDone is not raised.
  switch (info.lastFetchStatus) {
    case sdk::LastFetchStatus::Success:
      service->ActivateAsync();
      Log::Debugf("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString());
      RefrectProperties();
      break;
    case sdk::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error)
        Log::Debug("Fetch failed for unknown reason");
      else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
        Log::Debug("Fetch throttled until " + info.throttledEndTime.ToString());
      break;
    case sdk::LastFetchStatus::Pending:
      Log::Debug("Latest Fetch call still pending.");
      break;
  }
}

void RemoteConfigControl::RefrectProperties() {
  sdk::RemoteConfigService* service = Service();
  if (_remoteVariableInfoSO && service)
    for (RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos()) {
      info.SetValue(service->GetValue(std::string(RemoteVaribleName(info.Type))));
      // Saved right after being set, entry by entry, so the stored copy follows the fetched value.
      info.SaveData();
    }
  // Set before the event, so a handler that checks the flag finds it true. Both happen even when
  // there is no variable list to fill.
  IsFetchDone = true;
  OnFetchDone.Raise();
}

}  // namespace services
