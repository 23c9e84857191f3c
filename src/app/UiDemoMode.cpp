#include "app/UiDemoMode.h"

#include "app/PanelUiDemo.h"
#include "platform/ui/ElementTypes.h"
#include "ui/ScreenRoot.h"
#include "ui/UIManager.h"

namespace app {

void UiDemoMode::Register() {
  ui::ElementTypes::Register<PanelUiDemo>("PanelUiDemo");
}

void UiDemoMode::BuildScreens(engine::Engine& engine, const AppContext& context) {
  std::string uiDir = context.assetsDir + "/ui";
  if (!context.options.Has("ui-demo")) {
    ScreenRoot::Build(engine, ScreenRoot::ScreenFiles(uiDir));
    return;
  }
  Register();
  ScreenRoot::Build(engine, {uiDir + "/demo/PanelUiDemo.json"});
  UIManager::Instance->Show<PanelUiDemo>();
}

}  // namespace app
