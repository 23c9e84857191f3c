/*
 * Installs the local operating system and review service as defaults, so both accessors have an
 * object from construction.
 */
#include "platform/sdk/DeviceServices.h"

#include "platform/sdk/LocalDeviceOs.h"

namespace sdk {

DeviceServices::DeviceServices(engine::Engine&)
    : os_(std::make_unique<LocalDeviceOs>(false)),
      review_(std::make_unique<LocalReviewService>()) {}

DeviceServices::~DeviceServices() = default;

}  // namespace sdk
