#include "app/UiDemoMode.h"

#include "app/PanelAdsDemo.h"
#include "app/PanelUiDemo.h"
#include "ui/ScreenRoot.h"
#include "ui/UIManager.h"

namespace app {
namespace {

// The ad layer comes along: its zones show the banner, native and overlay ads.
template <class Panel>
void ShowDemo(engine::Engine& engine, const std::string& uiDir, const std::string& name) {
  ScreenRoot::Build(engine, {uiDir + "/demo/" + name + ".json", uiDir + "/UIAdLayer.json"});
  UIManager::Instance->Show<Panel>();
}

}  // namespace

bool UiDemoMode::BuildIfAsked(engine::Engine& engine, const AppContext& context) {
  std::string uiDir = context.assetsDir + "/ui";
  if (context.options.Has("ui-demo"))
    ShowDemo<PanelUiDemo>(engine, uiDir, "PanelUiDemo");
  else if (context.options.Has("ads-demo"))
    ShowDemo<PanelAdsDemo>(engine, uiDir, "PanelAdsDemo");
  else
    return false;
  return true;
}

}  // namespace app
