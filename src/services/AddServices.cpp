#include "services/AddServices.h"

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalAttribution.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/LocalServicesCore.h"
#include "platform/sdk/SdkRegistry.h"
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
  if (registry.analytics() && registry.attribution()) return;
  auto log = std::make_shared<sdk::EventLog>(
      (std::filesystem::path(config.dataDir) / "events.jsonl").string(),
      [&clock = engine.clock()] { return clock.Now(); });
  if (!settings.eventUpload.url.empty())
    log->SetUploader(std::make_unique<sdk::EventUploader>(settings.eventUpload));
  if (!registry.analytics()) registry.SetAnalytics(std::make_unique<sdk::LocalAnalytics>(log));
  if (!registry.attribution())
    registry.SetAttribution(std::make_unique<sdk::LocalAttribution>(
        log, engine.mainQueue(), sdk::LocalAttribution::DeviceIdIn(config.dataDir)));
}

}  // namespace

engine::GameObject* AddServices(engine::Engine& engine, const ServicesConfig& config) {
  std::vector<std::string> errors;
  auto settings = ServicesSettings::Load(config, errors);
  auto defaults = RemoteVariableInfoSO::Load(
      (std::filesystem::path(config.assetsDir) / "config" / "remote-defaults.json").string(),
      errors);
  std::string tokenError;
  auto resource = settings && defaults
                      ? ServicesResource::Build(defaults, settings->attributionTokens, &tokenError)
                      : nullptr;
  if (!tokenError.empty()) errors.push_back("attribution.json: tokens: " + tokenError);
  for (const std::string& e : errors) engine::Log::Error(e);
  if (!resource) return nullptr;
  InstallLocalSdks(engine, config, *settings);
  return Bootstrapper3rd::Execute(engine, *resource);
}

}  // namespace services
