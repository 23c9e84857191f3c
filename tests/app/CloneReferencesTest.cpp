/*
 * Loads a map, two templates and a screen, instantiates each, and checks by address that no
 * registered reference field of the clone leads back into its source. Parts collects the addresses
 * of a whole tree, once for the source and once for the clone, and EachComponent then walks the
 * clone and looks up each field's target in both sets. The source is held until the end of the
 * test, so its addresses stay valid and cannot be reused by the clone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>

#include "core/SourceDir.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/EngineFixture.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/ui/ScreenLoader.h"

namespace {

// Every object, transform and component of a tree, as the field lists report them.
std::set<const void*> Parts(const engine::GameObject& root) {
  std::set<const void*> parts{&root, &root.transform()};
  // Casting to const void* with dynamic_cast gives the address of the whole object. Under multiple
  // inheritance a base pointer may hold another address, and the set lookup would then miss the
  // component.
  for (const auto& c : root.components()) parts.insert(dynamic_cast<const void*>(c.get()));
  const engine::Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) parts.merge(Parts(t.GetChild(i)->gameObject()));
  return parts;
}

// Visits an object's own components first, then goes down into its children, inactive or not.
void EachComponent(const engine::GameObject& root,
                   const std::function<void(const engine::Component&)>& visit) {
  for (const auto& c : root.components()) visit(*c);
  const engine::Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) EachComponent(t.GetChild(i)->gameObject(), visit);
}

struct CloneCase {
  const char* kind;
  const char* file;
};

class Clones : public ::testing::TestWithParam<CloneCase> {};

// A clone whose field still points into its source acts on the source (a rider
// spawned from a template would steer the template); every reference must
// land in the copy, or outside both.
TEST_P(Clones, HoldNoReferenceIntoTheirSource) {
  enginetest::VirtualEngine w;
  const std::string assets = SourceDir() + "/assets";
  audio::AudioSystem::Of(w.engine).SetClipFolder(assets + "/audio");
  content::LoadReport report(GetParam().file);
  std::shared_ptr<const engine::GameObject> source;
  // Screens have their own loader; maps and templates both come from the template library.
  if (std::string(GetParam().kind) == "screen") {
    source = ui::ScreenLoader::Load(assets + "/" + GetParam().file, report, assets);
  } else {
    content::TemplateLibrary library(assets);
    std::string problem;
    source = library.Get(GetParam().file, report, problem);
  }
  ASSERT_TRUE(source) << ::testing::PrintToString(report.errors());

  engine::GameObject* clone = w.engine.Instantiate(*source);
  const std::set<const void*> original = Parts(*source);
  const std::set<const void*> copy = Parts(*clone);
  int intoCopy = 0;
  EachComponent(*clone, [&](const engine::Component& c) {
    const content::ComponentType* type = content::ComponentRegistry::Global().Find(c);
    // An unregistered component has no field list to ask, so it is passed over.
    if (!type) return;
    for (const void* target : type->fieldList().Referents(c)) {
      EXPECT_FALSE(original.count(target))
          << type->name() << " on " << c.gameObject().name() << " points into the source";
      // Adds 1 for a target inside the clone and 0 for one outside both trees, which is allowed.
      intoCopy += static_cast<int>(copy.count(target));
    }
  });
  // Without this a tree with no inner references would pass while proving nothing.
  EXPECT_GT(intoCopy, 0) << "the case holds no reference within itself";
}

INSTANTIATE_TEST_SUITE_P(, Clones,
                         ::testing::Values(CloneCase{"map", "maps/level_4.tmj"},
                                           CloneCase{"template", "templates/WreckingBall.json"},
                                           CloneCase{"template", "riders/AgentNoir.json"},
                                           CloneCase{"screen", "ui/demo/PanelUiDemo.json"}),
                         [](const ::testing::TestParamInfo<CloneCase>& p) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "maps/level_4.tmj" of kind "map" becomes "map_maps_level_4_tmj". The
                           // cast to unsigned char matters because isalnum is undefined for
                           // negative values.
                           std::string name = std::string(p.param.kind) + "_" + p.param.file;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
