#pragma once

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/ServicesCore.h"

namespace sdk {

/// The services core on a desktop: every dependency check answers `answer`
/// (Available unless configured otherwise) on the next main-thread drain.
class LocalServicesCore final : public ServicesCore {
 public:
  explicit LocalServicesCore(engine::MainThreadQueue& mainQueue,
                             DependencyStatus answer = DependencyStatus::Available)
      : mainQueue_(mainQueue), answer_(answer) {}
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) override;
  const ServicesApp& DefaultInstance() const override { return app_; }

 private:
  engine::MainThreadQueue& mainQueue_;
  DependencyStatus answer_;
  ServicesApp app_{"[DEFAULT]"};
};

}  // namespace sdk
