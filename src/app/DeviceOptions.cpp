/*
 * Applies the command line's device options before the game starts: whether the system may open
 * pages, when the network goes away and how large the screen is.
 */
#include "app/DeviceOptions.h"

#include "platform/render/CanvasShape.h"
#include "platform/render/Screen.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/LocalDeviceOs.h"

namespace app {

void InstallDevice(engine::Engine& engine, const AppContext& context) {
  auto os = std::make_unique<sdk::LocalDeviceOs>(!context.headless);
  if (context.options.Has("offline")) os->GoOfflineAt(0);
  if (auto after = context.options.GetNumber("offline-after")) os->GoOfflineAt(*after);
  sdk::DeviceServices::Of(engine).SetOs(std::move(os));
  InstallScreen(context);
}

void InstallScreen(const AppContext& context) {
  std::optional<double> w = context.options.GetNumber("screen-width");
  std::optional<double> h = context.options.GetNumber("screen-height");
  // With neither size given, screen and canvas stay as they are. With `--screen-width 720` alone,
  // the height is `kLongSide` and the canvas is fitted to that pair.
  if (!w && !h) return;
  render::Screen::width = static_cast<int>(w.value_or(render::CanvasShape::kShortSide));
  render::Screen::height = static_cast<int>(h.value_or(render::CanvasShape::kLongSide));
  render::CanvasShape::FitTo(render::Screen::width, render::Screen::height);
}

}  // namespace app
