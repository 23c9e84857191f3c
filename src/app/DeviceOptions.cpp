/*
 * Makes the local device with the network loss asked for on the command line and hands it to the
 * engine's device services.
 */
#include "app/DeviceOptions.h"

#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/LocalDeviceOs.h"

namespace app {

bool InstallDevice(engine::Engine& engine, const AppContext& context, std::string& error) {
  auto os = std::make_unique<sdk::LocalDeviceOs>(!context.headless);
  std::optional<double> after = context.options.GetNumber("offline-after", &error);
  // Text in `error` after the read counts as a failure, so pass it in empty.
  if (!error.empty()) return false;
  if (after && *after < 0) {
    error = "--offline-after needs a number of seconds of 0 or more";
    return false;
  }
  if (context.options.Has("offline")) os->GoOfflineAt(0);
  if (after) os->GoOfflineAt(*after);
  sdk::DeviceServices::Of(engine).SetOs(std::move(os));
  return true;
}

}  // namespace app
