#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineSystem.h"
#include "platform/sdk/DeviceOs.h"

namespace sdk {

/// The phone's operating system and review service installed in an engine.
/// Until something is installed they are the desktop's local ones (URLs
/// only logged).
class DeviceServices final : public engine::EngineSystem {
 public:
  explicit DeviceServices(engine::Engine&);
  ~DeviceServices() override;
  static DeviceServices& Of(engine::Engine& engine) { return engine.System<DeviceServices>(); }

  DeviceOs& os() { return *os_; }
  ReviewService& review() { return *review_; }
  void SetOs(std::unique_ptr<DeviceOs> os) { os_ = std::move(os); }
  void SetReview(std::unique_ptr<ReviewService> r) { review_ = std::move(r); }

 private:
  std::unique_ptr<DeviceOs> os_;
  std::unique_ptr<ReviewService> review_;
};

}  // namespace sdk
