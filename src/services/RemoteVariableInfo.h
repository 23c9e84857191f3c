#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/ConfigValue.h"
#include "services/EnumRemoteVarible.h"
#include "services/RemoteValue.h"

namespace services {

/// One remote variable: its key, its value type, its authored default and its
/// current value. Only the default and value fields of `TypeVariable` are used.
class RemoteVariableInfo {
 public:
  enum class EnumVariable : int32_t {
    BooleanValue = 0,
    DoubleValue = 1,
    LongValue = 2,
    StringValue = 3,
  };

  std::string Name;
  EnumRemoteVarible Type = EnumRemoteVarible::open_ad_on_off;
  EnumVariable TypeVariable = EnumVariable::BooleanValue;
  bool DefaultValueBoolean = false;
  double DefaultValueDouble = 0.0;
  int64_t DefaultValueLong = 0;
  std::string DefaultValueString;
  bool ValueBoolean = false;
  double ValueDouble = 0.0;
  int64_t ValueLong = 0;
  std::string ValueString;

  /// The save-store key of the cached value: "RemoteVariable_" + key name.
  std::string CacheKey() const;
  /// Current value = the cached value, or the default when none is cached.
  /// A number outside the range its readers can use (a negative capping time,
  /// say) is held at the nearest end of it, with a warning, here and in
  /// `SetValue`.
  void LoadData();
  /// Writes the current value to the cache.
  void SaveData() const;
  /// Current value = `value` read as this variable's type; a value that cannot
  /// be read so (text "abc" for a number) gives the default, with a warning.
  void SetValue(const sdk::ConfigValue& value);
  /// The tagged current value.
  RemoteValue GetValue() const;
  /// The tagged authored default.
  RemoteValue GetDefaultValue() const;
};

}  // namespace services
