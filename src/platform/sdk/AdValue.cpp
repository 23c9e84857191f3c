/*
 * Maps each precision value to its member name as a static string; a value outside the enum gives
 * "Unknown".
 */
#include "platform/sdk/AdValue.h"

namespace sdk {

const char* AdValue::PrecisionName(PrecisionType precision) {
  switch (precision) {
    case PrecisionType::Unknown:
      return "Unknown";
    case PrecisionType::Estimated:
      return "Estimated";
    case PrecisionType::PublisherProvided:
      return "PublisherProvided";
    case PrecisionType::Precise:
      return "Precise";
  }
  return "Unknown";
}

}  // namespace sdk
