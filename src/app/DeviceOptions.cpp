#include "app/DeviceOptions.h"

#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/LocalDeviceOs.h"

namespace app {

void InstallDevice(engine::Engine& engine, const AppContext& context) {
  auto os = std::make_unique<sdk::LocalDeviceOs>(!context.headless);
  if (context.options.Has("offline")) os->GoOfflineAt(0);
  if (auto after = context.options.GetNumber("offline-after")) os->GoOfflineAt(*after);
  sdk::DeviceServices::Of(engine).SetOs(std::move(os));
}

}  // namespace app
