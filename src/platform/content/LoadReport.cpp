/*
 * Collects load problems as finished text lines in the order they are reported; a single line
 * makes the report not ok.
 */
#include "platform/content/LoadReport.h"

#include <fmt/format.h>

namespace content {

void LoadReport::Object(int id, std::string_view name, std::string_view field,
                        std::string_view problem) {
  // The name is dropped here: id -1 with field "speed" gives "file: map: speed: problem".
  if (id < 0) return Map(field, problem);
  errors_.push_back(fmt::format("{}: object ({}, {}): {}: {}", file_, id, name, field, problem));
}

void LoadReport::Map(std::string_view field, std::string_view problem) {
  errors_.push_back(fmt::format("{}: map: {}: {}", file_, field, problem));
}

void LoadReport::Element(std::string_view path, std::string_view field, std::string_view problem) {
  errors_.push_back(fmt::format("{}: element ({}): {}: {}", file_, path, field, problem));
}

void LoadReport::File(std::string_view problem) {
  errors_.push_back(fmt::format("{}: {}", file_, problem));
}

// The copied lines already start with the other report's file name, so they still point at the
// file at fault.
void LoadReport::Append(const LoadReport& other) {
  errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
}

}  // namespace content
