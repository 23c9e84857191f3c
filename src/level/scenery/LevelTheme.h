#pragma once

#include <span>
#include <string_view>

#include "platform/render/Color.h"

/// What the far scenery of a theme is made of.
enum class SkylineKind { Hills, Mesas, Towers, Peaks, Pines };
/// What the surface of the ground is finished with.
enum class LipKind { Grass, Stone, Planks, Snow };

/// One parallax layer: a silhouette band seen through `depth` (0 = at the
/// horizon, 1 = moving with the world).
struct SceneryLayer {
  SkylineKind kind = SkylineKind::Hills;
  render::Color color;
  render::Color detail;  // windows, snow caps, tree trunks
  float depth = 0.2f;
  /// Height of the band's crests above its base, in canvas pixels.
  float height = 160.0f;
  /// Where the base sits below the horizon, in canvas pixels.
  float drop = 0.0f;
};

/// The look of a map: sky, scenery, clouds and ground.
struct LevelTheme {
  std::string_view name;
  render::Color skyTop;
  render::Color skyHorizon;
  render::Color sun;
  bool moon = false;
  render::Color cloud;
  SceneryLayer far;
  SceneryLayer near;
  render::Color earth;
  render::Color earthDeep;
  render::Color grit;  // the small stones and seams in the earth
  LipKind lip = LipKind::Grass;
  render::Color lipColor;
  render::Color lipShade;
};

/// Every theme, in the order maps without a `theme` property take them.
std::span<const LevelTheme> LevelThemes();
/// The theme named `name`, or null.
const LevelTheme* FindLevelTheme(std::string_view name);
/// The theme of a map: `name` when it names one, else one picked from the
/// map's position so that neighbouring maps differ.
const LevelTheme& ThemeForMap(std::string_view name, int index);

class MapBase;
/// The theme of `map` (its `theme`, else by its `Index`); the first theme
/// without a map.
const LevelTheme& ThemeOfMap(const MapBase* map);
