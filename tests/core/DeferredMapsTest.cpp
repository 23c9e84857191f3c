/*
 * Checks that a level flow keeps its maps as deferred templates: loading it verifies that the
 * named files exist, while their content is read on the first request. FlowFolder writes maps and
 * a flow as small JSON files and loads the flow; tests then rewrite the files to find out when
 * each was read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/LevelListRule.h"
#include "core/MapBase.h"
#include "core/MapController.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/store/TempDir.h"

namespace {

// A level flow in a folder of its own whose maps are small templates.
struct FlowFolder {
  storetest::TempDir dir;
  FlowFolder() {
    std::filesystem::create_directories(dir / "maps");
    std::filesystem::create_directories(dir / "templates");
  }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(dir / path) << text;
  }
  // The file holds a single MapBase whose Index is the given number, which lets a test tell one
  // version of a file from another.
  void Map(const std::string& path, int index) {
    Write(path, R"({"name":"Map","id":1,"components":[{"type":"MapBase","fields":{"Index":)" +
                    std::to_string(index) + "}}]}");
  }
  void Flow(const std::string& mapList) {
    Write("templates/Flow.json",
          R"({"name":"Flow","id":1,"components":[{"type":"MapController","fields":{"maps":[)" +
              mapList + "]}}]}");
  }
  // The library is local to this call, so the maps of the returned flow are read after it is gone.
  std::shared_ptr<const engine::GameObject> Load(content::LoadReport& report,
                                                 std::string& problem) {
    content::TemplateLibrary library(dir.path().string());
    return library.Get("templates/Flow.json", report, problem);
  }
};

// Returns -100 when the map cannot be read or has no MapBase; the tests write only -1 and 7, so a
// failure cannot pass for a real index.
int IndexOf(const content::DeferredTemplate& map) {
  std::string problem;
  auto root = map.Get(problem);
  const MapBase* base = root ? root->GetComponent<MapBase>() : nullptr;
  return base ? base->Index : -100;
}

TEST(DeferredMaps, AMapIsReadWhenFirstAskedForAndABrokenOneOnlyThenOrByTheValidator) {
  FlowFolder f;
  f.Map("maps/a.json", -1);
  // Cut off in the middle of the object. The flow still loads, because nothing has asked for this
  // map yet.
  f.Write("maps/b.json", "{\"name\": ");
  f.Flow(R"("maps/a.json", "maps/b.json")");
  content::LoadReport report("flow");
  std::string problem;
  auto flow = f.Load(report, problem);
  ASSERT_TRUE(flow) << problem << ::testing::PrintToString(report.errors());
  const auto* maps = flow->GetComponent<MapController>();
  ASSERT_EQ(maps->maps.size(), 2u);
  // Changed after the flow was read: the map played is the file as it is now.
  f.Map("maps/a.json", 7);
  EXPECT_EQ(IndexOf(maps->maps[0]), 7);
  f.Map("maps/a.json", -1);
  EXPECT_EQ(IndexOf(maps->maps[0]), 7) << "read once, then kept";
  // Checking the list asks for every map, so the broken one is first read here. The first map is
  // reported as 7 although its file says -1 again, since the kept copy is what gets checked.
  std::vector<std::string> problems = core::CheckLevelList(*flow, "Flow.json");
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("maps[0] (maps/a.json): Index: is 7, must be -1"), std::string::npos);
  EXPECT_NE(problems[1].find("maps[1] (maps/b.json): "), std::string::npos);
  EXPECT_NE(problems[1].find("template maps/b.json has errors"), std::string::npos) << problems[1];
}

TEST(DeferredMaps, AFlowNamingAMissingMapIsRefusedWhenItIsRead) {
  // One path is inside the folder and the other leads out of it; both are refused with the same
  // message when the flow loads.
  for (const char* path : {"maps/none.json", "../outside.json"}) {
    FlowFolder f;
    f.Flow(std::string("\"") + path + "\"");
    content::LoadReport report("flow");
    std::string problem;
    EXPECT_FALSE(f.Load(report, problem)) << path;
    EXPECT_NE(
        ::testing::PrintToString(report.errors()).find(std::string("no template file ") + path),
        std::string::npos)
        << ::testing::PrintToString(report.errors());
  }
}

}  // namespace
