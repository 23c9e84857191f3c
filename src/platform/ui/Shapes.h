#pragma once

#include <functional>

#include "platform/engine/Vec2.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Color.h"

namespace ui {

/// Maps a point of an element's own space to canvas pixels.
using ToCanvas = std::function<engine::Vec2(engine::Vec2)>;

/// Convex filled shapes for UI elements, built in the element's own space and
/// mapped to the canvas point by point, so scale and rotation apply. Colours
/// run as a vertical gradient from `top` to `bottom` of `local`.
namespace shapes {

/// A rectangle with rounded corners (`radius` pixels, clamped to fit).
void FillRoundedRect(render::Renderer& r, const ToCanvas& map, const render::Rect& local,
                     float radius, Color top, Color bottom);
/// The ellipse inscribed in `local`.
void FillEllipse(render::Renderer& r, const ToCanvas& map, const render::Rect& local, Color top,
                 Color bottom);
/// A slice of the ellipse in `local`, from the top going clockwise, covering
/// `fraction` (0..1) of the turn.
void FillPie(render::Renderer& r, const ToCanvas& map, const render::Rect& local, float fraction,
             Color c);
/// A convex polygon given in local points, one colour.
void FillConvex(render::Renderer& r, const ToCanvas& map, const engine::Vec2* points, int count,
                Color c);

}  // namespace shapes
}  // namespace ui
