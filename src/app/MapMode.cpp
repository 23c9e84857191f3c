/*
 * Handles two command line jobs on game files: checking the assets and returning a status, or
 * showing one map with its physics shapes. The map is loaded by the reader its extension selects,
 * then instantiated; after that one new object draws the physics view and holds the camera, which
 * is fitted to the bounds of the fixtures in the world.
 */
#include "app/MapMode.h"

#include "app/FloatingProps.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/LevelMode.h"
#include "core/AccessSettings.h"
#include "core/LevelListRule.h"
#include "platform/camera/CameraRig.h"
#include "platform/content/LoadReport.h"
#include "platform/content/Strings.h"
#include "platform/engine/Log.h"
#include "platform/loader/AssetValidator.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/loader/TiledMapLoader.h"
#include "platform/physics/PhysicsDebugView.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "ui/ScreenRoot.h"

namespace app {
namespace {

// The level list's own rule, beyond what loading the level flow checks.
std::vector<std::string> CheckLevelFlow(const std::string& assets) {
  content::TemplateLibrary library(assets);
  content::LoadReport report(kFlowTemplate);
  std::string problem;
  auto flow = library.Get(kFlowTemplate, report, problem);
  if (!flow) return {};  // the file's own check has reported why
  return core::CheckLevelList(*flow, (std::filesystem::path(assets) / kFlowTemplate).string());
}
}  // namespace

// Returns -1 when the check was not asked for, 0 when it found nothing and 1 when there are
// problems.
int MapMode::ValidateAssetsIfAsked(const AppOptions& options) {
  if (!options.Has("validate-assets")) return -1;
  std::string assets = ResolveAssetsDir(options);
  // The registrations and the strings come before CheckAll, which is what runs the checks.
  ScreenRoot::AddToValidator();
  // Screens show their texts as they load; their problems are the check's own.
  content::Strings::Load(assets);
  AddFloatingPropsToValidator();
  int files = 0;
  std::vector<std::string> problems = content::AssetValidator(assets).CheckAll(&files);
  for (const std::string& p : CheckLevelFlow(assets)) problems.push_back(p);
  for (const std::string& p : problems) std::cerr << p << "\n";
  std::cout << files << " asset files checked, " << problems.size() << " problems" << std::endl;
  return problems.empty() ? 0 : 1;
}

void MapMode::BuildIfAsked(engine::Engine& engine, AppContext& context) {
  std::optional<std::string> file = context.options.Get("map");
  if (!file) return;
  content::TemplateLibrary library(context.assetsDir);
  content::LoadReport report(*file);
  std::unique_ptr<engine::GameObject> map =
      std::filesystem::path(*file).extension() == ".tmj"
          ? content::TiledMapLoader::Load(*file, library, report)
          : content::TemplateLoader::Load(*file, library, report);
  if (!map) {
    for (const std::string& line : report.errors()) engine::Log::Error(line);
    // A load can give nothing and still report no error; without this line that failure would have
    // no message.
    if (report.ok()) engine::Log::Errorf("{}: nothing to load", *file);
    context.exitCode = 2;
    return;
  }
  engine.Instantiate(*map);
  engine::GameObject* view = engine.CreateObject("PhysicsView");
  view->AddComponent<physics::PhysicsDebugView>();
  // Comes after the map is instantiated, because it measures the fixtures already in the physics
  // world.
  FrameWorld(engine, *view);
}

void MapMode::FrameWorld(engine::Engine& engine, engine::GameObject& cameraObject) {
  // Starting from a zero box instead would pull the origin into the bounds of a map that lies far
  // from it.
  std::optional<b2AABB> box;  // empty until the first fixture
  for (b2Body* b = engine.System<physics::PhysicsWorld>().box2d().GetBodyList(); b;
       b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      const b2AABB& a = f->GetAABB(0);
      if (box)
        box->Combine(a);
      else
        box = a;
    }
  auto* rig = cameraObject.AddComponent<camera::CameraRig>();
  rig->SetShakeEnabled(AccessSettings::ScreenShake());
  if (!box) return;
  b2Vec2 c = box->GetCenter();
  b2Vec2 size = box->upperBound - box->lowerBound;
  rig->SetPosition({c.x, c.y});
  // The tighter axis decides: a 1000 by 500 canvas and a world of 20 by 25 units give 50 and 20
  // pixels per unit, so 20 is taken, and 18 is left after the margin below. The floor of 1 keeps a
  // flat or very thin world from dividing by almost nothing.
  float fit = std::min(static_cast<float>(render::CanvasShape::width()) / std::max(size.x, 1.0f),
                       static_cast<float>(render::CanvasShape::height()) / std::max(size.y, 1.0f));
  rig->SetPixelsPerUnit(0.9f * fit);
}

}  // namespace app
