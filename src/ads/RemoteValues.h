#pragma once

#include <cstdint>
#include <string>

#include "services/EnumRemoteVarible.h"
#include "services/RemoteConfigControl.h"

/// The remote values the ad components read, as their key's type. Without a
/// `RemoteConfigControl` every switch reads off, every time 0 and every unit empty.
namespace RemoteValues {

inline bool Bool(services::EnumRemoteVarible key) {
  auto* remote = services::RemoteConfigControl::Instance.get();
  return remote && remote->GetValue(key).AsBool();
}

inline int64_t Long(services::EnumRemoteVarible key) {
  auto* remote = services::RemoteConfigControl::Instance.get();
  return remote ? remote->GetValue(key).AsLong() : 0;
}

inline std::string String(services::EnumRemoteVarible key) {
  auto* remote = services::RemoteConfigControl::Instance.get();
  return remote ? remote->GetValue(key).AsString() : std::string();
}

}  // namespace RemoteValues
