#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The deepest nesting of lists and objects in any JSON the game reads. The
/// shipped files stay under 16; the limit keeps the recursive walks over a
/// document (copies, dumps, readers) far from the end of the stack.
inline constexpr int kMaxJsonDepth = 64;

/// Parses JSON text. Nothing, with `error` saying why ("line 3, column 7:
/// ...", "a number is too large", "nested deeper than 64 levels"), when the
/// text is not JSON or is nested deeper than `maxDepth`.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error,
                                            int maxDepth = kMaxJsonDepth);

/// Reads a whole regular file (a pipe or a device could block or never end).
/// Nothing, with `error` set, when it is not one, cannot be read or holds more
/// than `maxBytes`.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error,
                                           size_t maxBytes = SIZE_MAX);

/// `ReadRegularFile`, then `ParseJsonText`.
std::optional<nlohmann::json> ReadJsonFileText(const std::filesystem::path& path,
                                               std::string& error, int maxDepth = kMaxJsonDepth);

}  // namespace engine
