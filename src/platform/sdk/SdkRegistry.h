#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineSystem.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/DeviceIdentity.h"
#include "platform/sdk/InstallReferrerService.h"
#include "platform/sdk/NotificationService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/sdk/ServicesCore.h"

namespace sdk {

/// The outside services installed in an engine; components find theirs here.
/// A phone build installs the real bindings, the desktop the local ones, a
/// test its fakes. Each getter is null until something is installed.
class SdkRegistry final : public engine::EngineSystem {
 public:
  explicit SdkRegistry(engine::Engine&) {}
  /// The registry of `engine` (created on first use).
  static SdkRegistry& Of(engine::Engine& engine) { return engine.System<SdkRegistry>(); }
  /// The registry of the current engine, or null when there is none yet.
  static SdkRegistry* Current();

  ServicesCore* servicesCore() const { return servicesCore_.get(); }
  RemoteConfigService* remoteConfig() const { return remoteConfig_.get(); }
  AnalyticsService* analytics() const { return analytics_.get(); }
  AttributionService* attribution() const { return attribution_.get(); }
  NotificationService* notifications() const { return notifications_.get(); }
  InstallReferrerService* installReferrer() const { return installReferrer_.get(); }
  DeviceIdentity* device() const { return device_.get(); }

  void SetServicesCore(std::unique_ptr<ServicesCore> s) { servicesCore_ = std::move(s); }
  void SetRemoteConfig(std::unique_ptr<RemoteConfigService> s) { remoteConfig_ = std::move(s); }
  void SetAnalytics(std::unique_ptr<AnalyticsService> s) { analytics_ = std::move(s); }
  void SetAttribution(std::unique_ptr<AttributionService> s) { attribution_ = std::move(s); }
  void SetNotifications(std::unique_ptr<NotificationService> s) { notifications_ = std::move(s); }
  void SetInstallReferrer(std::shared_ptr<InstallReferrerService> s) {
    installReferrer_ = std::move(s);
  }
  void SetDevice(std::shared_ptr<DeviceIdentity> s) { device_ = std::move(s); }

 private:
  std::unique_ptr<ServicesCore> servicesCore_;
  std::unique_ptr<RemoteConfigService> remoteConfig_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<AttributionService> attribution_;
  std::unique_ptr<NotificationService> notifications_;
  // Shared: one local object may serve as both.
  std::shared_ptr<InstallReferrerService> installReferrer_;
  std::shared_ptr<DeviceIdentity> device_;
};

}  // namespace sdk
