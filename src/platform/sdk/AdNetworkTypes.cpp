/*
 * Gives the direct network's enum values and response details a printable form.
 */
#include "platform/sdk/AdNetworkTypes.h"

namespace sdk {

const char* NetworkAdValue::PrecisionName(PrecisionType p) {
  switch (p) {
    case PrecisionType::Estimated:
      return "Estimated";
    case PrecisionType::PublisherProvided:
      return "PublisherProvided";
    case PrecisionType::Precise:
      return "Precise";
    // Without a default label, compilers can warn when an enumerator is left unhandled; values
    // outside the enum also end at the final return.
    case PrecisionType::Unknown:
      break;
  }
  return "Unknown";
}

std::string NetworkResponseInfo::ToString() const {
  return "{ResponseId: " + ResponseId + ", AdSourceId: " + AdSourceId +
         ", AdSourceName: " + AdSourceName + "}";
}

const char* NetworkInitializationStatus::StateName(AdapterState s) {
  return s == AdapterState::Ready ? "Ready" : "NotReady";
}

}  // namespace sdk
