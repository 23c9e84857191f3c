#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace services {

/// The current value of a remote variable, tagged with its type. Read it as
/// the key's type (`AsBool` for the `_on_off` switches, `AsLong` for times and
/// levels, `AsString` for ad units); reading another type, or an empty value
/// (a key missing from the defaults asset), throws `std::logic_error`.
class RemoteValue {
 public:
  using Value = std::variant<bool, double, int64_t, std::string>;

  RemoteValue() = default;
  explicit RemoteValue(Value value) : value_(std::move(value)) {}

  bool HasValue() const { return value_.has_value(); }
  const std::optional<Value>& value() const { return value_; }
  bool AsBool() const;
  double AsDouble() const;
  int64_t AsLong() const;
  const std::string& AsString() const;

  bool operator==(const RemoteValue&) const = default;

 private:
  template <class T>
  const T& As(const char* typeName) const;
  std::optional<Value> value_;
};

}  // namespace services
