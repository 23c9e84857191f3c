#include "ui/ScreenRoot.h"

#include <algorithm>
#include <filesystem>

#include "platform/loader/AssetValidator.h"
#include "platform/content/LoadReport.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/ScreenLoader.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
ui::Text* AddFpsLabel(engine::GameObject& root) {
  engine::GameObject* o = root.CreateChild("FPS");
  auto* rt = o->AddComponent<ui::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
  rt->sizeDelta = {120, 26};
  rt->SetAnchoredPosition({-8, 6});
  auto* label = o->AddComponent<ui::Text>();
  label->fontSize = 16;
  label->alignment = render::Align::Right;
  label->color = ui::Color::Rgb(0xFFFFFF, 0.85f);
  label->outlineColor = ui::Color::Rgb(0x000000, 0.6f);
  label->outlineWidth = 1.5f;
  return label;
}
}  // namespace

std::vector<std::string> ScreenRoot::ScreenFiles(const std::string& uiDir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(uiDir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

engine::GameObject* ScreenRoot::Build(engine::Engine& engine,
                                      const std::vector<std::string>& files) {
  engine::GameObject* root = engine.CreateObject("UIRoot");
  ui::Canvas::AddTo(*root);
  auto* dispatcher = root->CreateChild("EventSystem")->AddComponent<ui::InputDispatcher>();
  for (const std::string& file : files) {
    content::LoadReport report(file);
    std::unique_ptr<engine::GameObject> screen = ui::ScreenLoader::Load(file, report, {});
    for (const std::string& line : report.errors()) engine::Log::Error(line);
    if (!screen) continue;
    auto* rect = screen->GetComponent<ui::RectTransform>();
    engine.AddToWorld(std::move(screen), &root->transform());
    // Laid out while it had no parent: anchors now meet the full canvas.
    rect->Relayout();
  }
  ui::Text* fps = AddFpsLabel(*root);
  // Added last: it registers the screens that are now below it.
  auto* manager = root->AddComponent<UIManager>();
  manager->_eventSystem = dispatcher;
  manager->fpsText = fps;
  return root;
}

void ScreenRoot::AddToValidator() {
  content::AssetValidator::AddCheck("ui",
                                    [](const std::string& path, content::TemplateLibrary& templates,
                                       content::LoadReport& report) {
                                      ui::ScreenLoader::Load(path, report, templates.assetsDir());
                                    });
}
