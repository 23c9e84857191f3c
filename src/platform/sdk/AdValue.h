#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// A paid event of the direct ad network: the value in micro-units of the
/// currency, how precise it is, and the currency code.
struct AdValue {
  enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
  PrecisionType precision = PrecisionType::Unknown;
  int64_t valueMicros = 0;
  std::string currencyCode;

  /// The precision member's name ("Estimated", ...).
  static const char* PrecisionName(PrecisionType precision);
};

}  // namespace sdk
