/*
 * Builds the splash canvas from two screen files and wires its components together, and decides
 * from the options whether a run begins there.
 */
#include "app/BootScene.h"

#include "app/CoreServices.h"
#include "platform/host/Host.h"

#include "ui/Loading.h"
#include "ui/PanelNoInternet.h"
#include "ui/ScreenRoot.h"

namespace app {

void BuildBootScene(engine::Engine& engine, const AppContext& context) {
  AddSplashSound(engine, {context.dataDir, context.assetsDir, context.audible});
  std::string uiDir = context.assetsDir + "/ui";
  engine::GameObject* root = ScreenRoot::BuildCanvas(
      engine, {uiDir + "/boot/Splash.json", uiDir + "/PanelNoInternet.json"}, context.assetsDir);
  auto* loading = root->GetComponentInChildren<Loading>(true);
  auto* notice = root->GetComponentInChildren<PanelNoInternet>(true);
  // The link needs both components; without the notice, the splash keeps its own `panelNoInternet`
  // value.
  if (loading && notice) loading->panelNoInternet = &notice->gameObject();
  if (loading) loading->shownBefore = static_cast<float>(host::SecondsSincePageOpened());
}

bool StartsInBootScene(const AppOptions& options) {
  // Presence alone counts: `--level` with any value skips the boot scene.
  for (const char* mode : {"level", "replay", "map", "ui-demo", "ads-demo"})
    if (options.Has(mode)) return false;
  return true;
}

}  // namespace app
