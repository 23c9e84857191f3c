#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace sdk {

/// One remote-config value as served or as handed over as a default, readable
/// as any of the four types. A reading that does not fit (text "abc" as a
/// number, 2.5 as an integer) gives nothing.
class ConfigValue {
 public:
  /// Where the value came from: nowhere (an unknown key), a default, or the server.
  enum class Source { Static, Default, Remote };
  using Raw = std::variant<bool, int64_t, double, std::string>;

  ConfigValue() = default;
  ConfigValue(Raw raw, Source source) : raw_(std::move(raw)), source_(source) {}

  Source source() const { return source_; }
  const Raw& raw() const { return raw_; }

  /// true/false, 1/0, or the texts "true"/"false"/"1"/"0" (any case).
  std::optional<bool> BooleanValue() const;
  /// Integers, integral doubles in range, or a text holding a whole integer.
  std::optional<int64_t> LongValue() const;
  /// Any number, or a text holding a whole number.
  std::optional<double> DoubleValue() const;
  /// The text, or the value written as text.
  std::string StringValue() const;

 private:
  Raw raw_{std::string()};
  Source source_ = Source::Static;
};

}  // namespace sdk
