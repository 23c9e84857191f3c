#pragma once

#include <cstdint>

/// A saved map reference; part of the data model, used by nothing yet.
struct MapSave {
  int32_t ID = 0;
};
