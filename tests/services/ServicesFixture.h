#pragma once

#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"
#include "services/FakeSdks.h"
#include "services/FirebaseManager.h"
#include "services/RemoteConfigControl.h"
#include "services/ServicesResource.h"

namespace servicestest {

/// A virtual engine with recording and scripted SDKs installed, an empty save
/// store and the services' static state reset.
class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    engine::Log::SetStderr(false);
    store::SaveStore::OpenInMemory();
    // This flag is static, so a fetch finished in an earlier test would otherwise still count as
    // done here.
    services::RemoteConfigControl::IsFetchDone = false;
    auto& registry = sdk::SdkRegistry::Of(vm.engine);
    registry.SetAnalytics(std::make_unique<RecordingAnalytics>());
    registry.SetAttribution(std::make_unique<RecordingAttribution>());
    registry.SetRemoteConfig(std::make_unique<ScriptedRemoteConfig>());
    registry.SetServicesCore(std::make_unique<ScriptedServicesCore>());
    // The registry owns the objects. These unchecked casts hold only because the concrete types
    // were installed just above, so change both places together.
    analytics = static_cast<RecordingAnalytics*>(registry.analytics());
    attribution = static_cast<RecordingAttribution*>(registry.attribution());
    remote = static_cast<ScriptedRemoteConfig*>(registry.remoteConfig());
    core = static_cast<ScriptedServicesCore*>(registry.servicesCore());
  }
  // The log switch outlives the fixture, so later tests get their stderr output back.
  ~ServicesFixture() override { engine::Log::SetStderr(true); }

  enginetest::VirtualEngine vm;
  RecordingAnalytics* analytics;
  RecordingAttribution* attribution;
  ScriptedRemoteConfig* remote;
  ScriptedServicesCore* core;
};

}  // namespace servicestest
