#include "ui/ScreenRoot.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/LoadReport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/loader/AssetValidator.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/ScreenLoader.h"
#include "platform/ui/Text.h"
#include "ui/BannerSafeArea.h"
#include "ui/DimmedNotice.h"
#include "ui/ScreenTextCheck.h"
#include "ui/UIManager.h"

namespace {
ui::Text* AddFpsLabel(engine::GameObject& root) {
  engine::GameObject* o = root.CreateChild("FPS");
  auto* rt = o->AddComponent<ui::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
  rt->sizeDelta = {120, 26};
  // Below the top-right buttons, which it would otherwise cover.
  rt->SetAnchoredPosition({-8, 100});
  auto* label = o->AddComponent<ui::Text>();
  label->fontSize = 16;
  label->alignment = render::Align::Right;
  label->color = ui::Color::Rgb(0xFFFFFF, 0.85f);
  label->outlineColor = ui::Color::Rgb(0x000000, 0.6f);
  label->outlineWidth = 1.5f;
  return label;
}

// Screens drawn over all others, bottom to top: the result over the run's
// overlay, pop-ups over it, the ad layer (its zones, the ad-break count-down
// and the fake interstitial) over them, and the no-connection notice over
// everything.
constexpr std::string_view kOnTop[] = {"PanelWinLose",    "PanelPause",      "PanelDailyReward",
                                       "PanelLuckyPopup", "PanelSetting",    "PanelRating",
                                       "UIAdLayer",       "TransitionScene", "PanelNoInternet"};

// 0 for the screens in no particular layer, else 1 + the place in `kOnTop`.
size_t Layer(const std::filesystem::path& file) {
  auto it = std::find(std::begin(kOnTop), std::end(kOnTop), file.stem().string());
  return it == std::end(kOnTop) ? 0 : 1 + static_cast<size_t>(it - std::begin(kOnTop));
}
// The asset folder a screen file is in: the one holding its "ui" folder, so
// files the screen names (a skeleton, reward records) resolve beside it.
std::string AssetsDirOf(const std::filesystem::path& file) {
  for (std::filesystem::path p = file.parent_path(); p.has_relative_path(); p = p.parent_path())
    if (p.filename() == "ui") return p.parent_path().string();
  return {};
}

engine::GameObject* NewCanvas(engine::Engine& engine) {
  engine::GameObject* root = engine.CreateObject("UIRoot");
  ui::Canvas::AddTo(*root);
  root->CreateChild("EventSystem")->AddComponent<ui::InputDispatcher>();
  return root;
}

// Loads one screen file below `parent`; a refused screen only logs its problems.
void LoadScreen(engine::Engine& engine, const std::string& file, engine::GameObject& parent,
                const std::string& assetsDir) {
  content::LoadReport report(file);
  std::unique_ptr<engine::GameObject> screen =
      ui::ScreenLoader::Load(file, report, assetsDir.empty() ? AssetsDirOf(file) : assetsDir);
  for (const std::string& line : report.errors()) engine::Log::Error(line);
  if (!screen) return;
  auto* rect = screen->GetComponent<ui::RectTransform>();
  engine.AddToWorld(std::move(screen), &parent.transform());
  // Laid out while it had no parent: anchors now meet the parent's rectangle.
  rect->Relayout();
}
}  // namespace

std::vector<std::string> ScreenRoot::ScreenFiles(const std::string& uiDir) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(uiDir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      found.push_back(entry.path());
  // The others first, by name; later ones draw on top.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    size_t la = Layer(a), lb = Layer(b);
    return la != lb ? la < lb : a < b;
  });
  return {found.begin(), found.end()};
}

engine::GameObject* ScreenRoot::BuildCanvas(engine::Engine& engine,
                                            const std::vector<std::string>& files,
                                            const std::string& assetsDir) {
  engine::GameObject* root = NewCanvas(engine);
  for (const std::string& file : files) LoadScreen(engine, file, *root, assetsDir);
  return root;
}

engine::GameObject* ScreenRoot::Build(engine::Engine& engine, const std::vector<std::string>& files,
                                      bool chooseFirstScreen) {
  engine::GameObject* root = NewCanvas(engine);
  // The screens under the banner lay out above its room; the ad layer and
  // what is drawn over it take the whole canvas.
  engine::GameObject* safe = root->CreateChild("BannerSafeArea");
  BannerSafeArea::AddTo(*safe);
  for (const std::string& file : files)
    LoadScreen(engine, file, Layer(file) < Layer("UIAdLayer.json") ? *safe : *root, {});
  // The scene being built may not be active yet.
  auto* dispatcher = root->GetComponentInChildren<ui::InputDispatcher>(true);
  DimmedNotice::AddTo(*root);
  ui::Text* fps = AddFpsLabel(*root);
  // Added last, while the root is off so its settings are in before it
  // wakes: it registers the screens that are now below it.
  root->SetActive(false);
  auto* manager = root->AddComponent<UIManager>();
  manager->_eventSystem = dispatcher;
  manager->fpsText = fps;
  manager->chooseFirstScreen = chooseFirstScreen;
  root->SetActive(true);
  return root;
}

void ScreenRoot::AddToValidator() {
  content::AssetValidator::AddCheck(
      "ui", [](const std::string& path, content::TemplateLibrary& templates,
               content::LoadReport& report) {
        std::unique_ptr<engine::GameObject> screen =
            ui::ScreenLoader::Load(path, report, templates.assetsDir());
        if (screen) ScreenTextCheck::Check(*screen, templates.assetsDir(), report);
      });
}
