#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/DateTime.h"

namespace services {

/// Stand-in for the save store until it lands: typed values under text keys,
/// in memory, with the store's read-with-default interface.
class ServicesStore {
 public:
  /// The current store (created empty on first use).
  static ServicesStore& Current();
  /// Replaces the current store with an empty one.
  static ServicesStore& OpenInMemory();

  bool HasKey(std::string_view key) const;
  bool GetBool(std::string_view key, bool whenAbsent) const;
  int32_t GetInt(std::string_view key, int32_t whenAbsent) const;
  int64_t GetLong(std::string_view key, int64_t whenAbsent) const;
  double GetDouble(std::string_view key, double whenAbsent) const;
  std::string GetString(std::string_view key, std::string_view whenAbsent) const;
  engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& whenAbsent) const;

  bool SetBool(std::string_view key, bool value);
  bool SetInt(std::string_view key, int32_t value);
  bool SetLong(std::string_view key, int64_t value);
  bool SetDouble(std::string_view key, double value);
  bool SetString(std::string_view key, std::string_view value);
  bool SetDateTime(std::string_view key, const engine::DateTime& value);

 private:
  using Value = std::variant<bool, int32_t, int64_t, double, std::string, engine::DateTime>;
  template <class T>
  T Get(std::string_view key, T whenAbsent) const;
  bool Set(std::string_view key, Value value);
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace services
