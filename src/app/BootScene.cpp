#include "app/BootScene.h"

#include "ui/Loading.h"
#include "ui/ScreenRoot.h"

namespace app {

void BuildBootScene(engine::Engine& engine, const AppContext& context) {
  std::string uiDir = context.assetsDir + "/ui";
  ScreenRoot::BuildCanvas(engine, {uiDir + "/boot/Splash.json"}, context.assetsDir);
}

bool StartsInBootScene(const AppOptions& options) {
  for (const char* mode : {"level", "replay", "map", "ui-demo", "ads-demo"})
    if (options.Has(mode)) return false;
  return true;
}

}  // namespace app
