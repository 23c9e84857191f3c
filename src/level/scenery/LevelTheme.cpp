/*
 * Holds the table of map looks and picks one for a map. A theme named by the map wins, and a name
 * that matches no entry falls back to a pick by index, so a map gets some theme either way. The
 * pointers and references handed out lead into a constant table and stay valid while the program
 * runs.
 */
#include "level/scenery/LevelTheme.h"

#include <array>

#include "core/MapBase.h"

namespace {
using render::Color;

constexpr Color C(uint32_t rgb) {
  return Color::Hex(rgb);
}

// Entries are filled by position, so values must follow the field order of LevelTheme; two swapped
// colours would still compile. The order of the entries counts as well, since it decides the pick
// by index and the first one serves when there is no map.
const std::array<LevelTheme, 5> kThemes{{
    {"meadow",
     C(0x6fb8ea),
     C(0xd6eefa),
     C(0xfff4c2),
     false,
     C(0xffffff),
     {SkylineKind::Hills, C(0xa9cfc0), C(0x93bfae), 0.12f, 150, 40},
     {SkylineKind::Hills, C(0x79b564), C(0x3f7d3a), 0.3f, 120, 120},
     C(0x7a5230),
     C(0x4e321c),
     C(0x93683f),
     LipKind::Grass,
     C(0x5bbf4a),
     C(0x3c8f34)},
    {"canyon",
     C(0xe9905a),
     C(0xfbe0b0),
     C(0xfff1cf),
     false,
     C(0xfff3e3),
     {SkylineKind::Mesas, C(0xd79a73), C(0xc5866a), 0.1f, 170, 30},
     {SkylineKind::Mesas, C(0xb8643e), C(0x8e4a2e), 0.28f, 120, 120},
     C(0xb9793f),
     C(0x7a4824),
     C(0xd19a5e),
     LipKind::Stone,
     C(0xe2b27a),
     C(0x9c6a3e)},
    {"city",
     C(0x4f6fa8),
     C(0xc9d7ee),
     C(0xfff6dd),
     false,
     C(0xe9eef8),
     {SkylineKind::Towers, C(0x8a9ac0), C(0xc4d0ea), 0.1f, 220, 30},
     {SkylineKind::Towers, C(0x56647f), C(0xf3d67a), 0.3f, 170, 110},
     C(0x676a72),
     C(0x3d3f45),
     C(0x80838b),
     LipKind::Stone,
     C(0xb2b6bd),
     C(0x7d8189)},
    {"dusk",
     C(0x1f2c56),
     C(0xd98a6b),
     C(0xfde7b0),
     true,
     C(0x8d86a8),
     {SkylineKind::Peaks, C(0x5a5578), C(0x7a7196), 0.1f, 200, 30},
     {SkylineKind::Pines, C(0x47506e), C(0x3a4260), 0.3f, 130, 110},
     C(0x5a4030),
     C(0x33241a),
     C(0x6e5040),
     LipKind::Planks,
     C(0xa8774a),
     C(0x6b4526)},
    {"snow",
     C(0x8fbbe6),
     C(0xeaf3fb),
     C(0xffffff),
     false,
     C(0xffffff),
     {SkylineKind::Peaks, C(0xb3c6dc), C(0xf4f8fc), 0.1f, 230, 30},
     {SkylineKind::Pines, C(0x4d6f72), C(0xe8f0f4), 0.3f, 140, 110},
     C(0x767c88),
     C(0x4a4f59),
     C(0x8d939e),
     LipKind::Snow,
     C(0xf4f8fc),
     C(0xbfd0de)},
}};
}  // namespace

std::span<const LevelTheme> LevelThemes() {
  return kThemes;
}

const LevelTheme* FindLevelTheme(std::string_view name) {
  for (const LevelTheme& t : kThemes)
    if (t.name == name) return &t;
  return nullptr;
}

const LevelTheme& ThemeForMap(std::string_view name, int index) {
  if (const LevelTheme* t = FindLevelTheme(name)) return *t;
  // Shifted once every full round, so a theme does not fall on every fifth map.
  int n = static_cast<int>(kThemes.size());
  // A negative index counts as 0, because the remainder below would otherwise be negative and wrap
  // to a huge array position.
  int i = index < 0 ? 0 : index;
  // With five themes, indexes 0 to 4 take entries 0 to 4, then 5 takes 1, 9 takes 0 and 10 takes
  // 2. From one index to the next the pick moves on by one or two places, so neighbours differ.
  return kThemes[static_cast<size_t>((i + i / n) % n)];
}

const LevelTheme& ThemeOfMap(const MapBase* map) {
  return map ? ThemeForMap(map->theme, map->Index) : kThemes.front();
}
