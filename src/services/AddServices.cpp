/*
 * Loads the service configuration, installs local implementations for services that are not
 * registered yet, and starts the bootstrapper. AddServices gathers errors from all loads before it
 * gives up, so one run logs every broken file. Nothing is installed unless the resource could be
 * built. The registry is filled before the bootstrapper runs, since components such as
 * AdjustManager look their services up there.
 */
#include "services/AddServices.h"

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalAttribution.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/LocalServicesCore.h"
#include "platform/sdk/PersistentId.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"
#include "services/Bootstrapper3rd.h"
#include "services/ServicesResource.h"

namespace services {
namespace {

void InstallLocalSdks(engine::Engine& engine, const ServicesConfig& config,
                      const ServicesSettings& settings) {
  sdk::SdkRegistry& registry = sdk::SdkRegistry::Of(engine);
  if (!registry.servicesCore())
    registry.SetServicesCore(std::make_unique<sdk::LocalServicesCore>(engine.mainQueue()));
  if (!registry.remoteConfig())
    registry.SetRemoteConfig(std::make_unique<sdk::LocalRemoteConfig>(
        settings.remoteConfig, engine.mainQueue(), engine.dateTime()));
  if (!registry.notifications())
    registry.SetNotifications(std::make_unique<sdk::LocalNotifications>(
        store::SaveStore::Current().database(), settings.notifications));
  // One LocalDevice serves as both device and install referrer, so it is installed only when
  // neither is present.
  if (!registry.device() && !registry.installReferrer()) {
    sdk::LocalDeviceSettings device = settings.device;
    device.uniqueIdentifier = sdk::PersistentId(config.dataDir, "device_unique_id");
    auto local = std::make_shared<sdk::LocalDevice>(engine.mainQueue(), std::move(device));
    registry.SetDevice(local);
    registry.SetInstallReferrer(local);
  }
  // Returns before an event log is created when nothing would write to it.
  if (registry.analytics() && registry.attribution()) return;
  // Analytics and attribution share this log, so their events land in one file. The lambda holds
  // the engine's clock by reference, so the log must not call it after the engine is gone.
  auto log = std::make_shared<sdk::EventLog>(
      (std::filesystem::path(config.dataDir) / "events.jsonl").string(),
      [&clock = engine.clock()] { return clock.Now(); });
  // Without an upload URL no uploader is attached.
  if (!settings.eventUpload.url.empty())
    log->SetUploader(
        std::make_unique<sdk::EventUploader>(settings.eventUpload, engine.mainQueue()));
  if (!registry.analytics())
    registry.SetAnalytics(std::make_unique<sdk::LocalAnalytics>(
        log, engine.mainQueue(), sdk::PersistentId(config.dataDir, "analytics_instance_id")));
  if (!registry.attribution())
    registry.SetAttribution(std::make_unique<sdk::LocalAttribution>(
        log, engine.mainQueue(), sdk::PersistentId(config.dataDir, "attribution_device_id"),
        settings.localAttribution));
}

}  // namespace

engine::GameObject* AddServices(engine::Engine& engine, const ServicesConfig& config) {
  std::vector<std::string> errors;
  auto settings = ServicesSettings::Load(config, errors);
  auto defaults = RemoteVariableInfoSO::Load(
      (std::filesystem::path(config.assetsDir) / "config" / "remote-defaults.json").string(),
      errors);
  std::string tokenError;
  auto reminders = NotificationConfig::Load(
      (std::filesystem::path(config.assetsDir) / "config" / "notifications.json").string(), errors);
  // Build runs only when all three inputs loaded; a null resource therefore covers both a failed
  // load and a failed build.
  auto resource = settings && defaults && reminders
                      ? ServicesResource::Build(defaults, *settings, reminders, &tokenError)
                      : nullptr;
  if (!tokenError.empty()) errors.push_back("attribution.json: tokens: " + tokenError);
  for (const std::string& e : errors) engine::Log::Error(e);
  if (!resource) return nullptr;
  // A non-null resource implies that `settings` loaded, which is why it can be dereferenced here.
  InstallLocalSdks(engine, config, *settings);
  // This static is set before the bootstrapper runs, so code started by it sees the loaded values.
  Brightfold::BFTracking::settings = settings->tracking;
  return Bootstrapper3rd::Execute(engine, *resource);
}

}  // namespace services
