/*
 * Feeds damaged maps and templates to the loaders and checks that each is either loaded or refused
 * with messages. A null result must go together with a report that is not ok, and every message
 * must start with the path of the file. What loads from damaged shipped files is also built into
 * an engine and run for a few frames, so bad values that slip through show up in use. The first
 * test makes its own mutants with MutateTree and MutateText; the others take theirs from
 * gametest::Mutate and, for templates, a list of named cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "MapFiles.h"
#include "Mutations.h"
#include "core/SourceDir.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/loader/TiledMapLoader.h"

namespace {
using nlohmann::json;

// Some value of a different kind than loaders expect.
json Oddity(std::mt19937& rng) {
  static const json kOdd[] = {nullptr,
                              -1,
                              0,
                              1e300,
                              "x",
                              "",
                              true,
                              json::array(),
                              json::object(),
                              json::array({1, "a"}),
                              2147483648LL,
                              -0.0};
  return kOdd[rng() % std::size(kOdd)];
}

// Replaces one random node of the tree with an oddity, or drops a key.
void MutateTree(json& j, std::mt19937& rng) {
  // Walks down the tree by pointer, so the assignment at the end changes j itself.
  json* node = &j;
  for (int depth = 0; depth < 8; ++depth) {
    // Stops at a plain value or an empty container, where there is no child to choose, and
    // otherwise with a chance of one in four, so that whole containers get replaced too.
    if (!(node->is_object() || node->is_array()) || node->empty() || rng() % 4 == 0) break;
    auto it = node->begin();
    std::advance(it, static_cast<long>(rng() % node->size()));
    if (node->is_object() && rng() % 6 == 0) {
      // Dropping the key is the one change of this mutant; it has to return, since the tree is not
      // to get an oddity as well.
      node->erase(it.key());
      return;
    }
    node = &*it;
  }
  *node = Oddity(rng);
}

// Flips, drops or duplicates a few bytes of the text.
void MutateText(std::string& text, std::mt19937& rng) {
  // Makes one to three edits. The emptiness check runs before each, because an erase may have
  // removed the last byte and the remainder by size 0 is undefined.
  for (int n = 1 + static_cast<int>(rng() % 3); n > 0 && !text.empty(); --n) {
    size_t at = rng() % text.size();
    switch (rng() % 3) {
      case 0:
        text[at] = static_cast<char>(rng() % 128);
        break;
      case 1:
        text.erase(at, 1 + rng() % 8);
        break;
      default:
        // substr makes a copy first, so inserting it into the same string is well defined; near
        // the end it is just shorter.
        text.insert(at, text.substr(at, 1 + rng() % 8));
    }
  }
}

// Every mutant either loads cleanly or is refused with well-formed messages;
// none may crash (the suite also runs under the sanitizers).
TEST(LoaderMutation, BrokenVariantsOfTheFixtureMapNeverCrash) {
  contenttest::MapFiles files("mutation");
  std::string source = SourceDir() + "/assets/";
  // The library below reads from the temporary directory, so the template has to be copied there
  // for it to be found.
  files.Write("templates/Crate.json", gametest::FileText(source + "templates/Crate.json"));
  std::string original = gametest::FileText(source + "maps/physics_fixture.tmj");
  json parsed = json::parse(original);
  // A fixed seed gives the same 200 mutants in each run, so a failure can be repeated.
  std::mt19937 rng(20240601);
  int refused = 0;
  for (int i = 0; i < 200; ++i) {
    std::string text;
    // Even rounds change the parsed tree, and the result is still valid JSON that gets past the
    // parser to the loader's own checks. Odd rounds damage the raw text, which often ends in a
    // syntax error.
    if (i % 2 == 0) {
      json copy = parsed;
      MutateTree(copy, rng);
      text = copy.dump();
    } else {
      text = original;
      MutateText(text, rng);
    }
    std::string path = files.Write("maps/mutant.tmj", text);
    content::TemplateLibrary library(files.dir.string());
    content::LoadReport report(path);
    auto map = content::TiledMapLoader::Load(path, library, report);
    // The two must agree: a map with errors in its report is as wrong as a refusal that reports
    // none.
    EXPECT_EQ(map == nullptr, !report.ok()) << text;
    for (const std::string& e : report.errors()) EXPECT_EQ(e.rfind(path + ": ", 0), 0u) << e;
    refused += map == nullptr;
  }
  EXPECT_GT(refused, 50);  // the mutations really do break most files
}

// Damaged copies of a shipped level, loaded with the shipped templates and,
// when they load, built into a world and stepped: Box2D asserts on shapes
// the loader let through.
TEST(LoaderMutation, DamagedShippedLevelsAreRefusedOrBuildAWorld) {
  std::string assets = SourceDir() + "/assets";
  contenttest::MapFiles files("shipped-mutation");
  int refused = 0;
  // Level 2 has a crossbow, whose arrows are made up front.
  std::vector<gametest::Mutation> cases =
      gametest::Mutate(gametest::FileText(assets + "/maps/level_1.tmj"), 1, 200);
  std::vector<gametest::Mutation> bow =
      gametest::Mutate(gametest::FileText(assets + "/maps/level_2.tmj"), 3, 100);
  cases.insert(cases.end(), bow.begin(), bow.end());
  for (const gametest::Mutation& m : cases) {
    gametest::HangGuard guard(m.what);
    std::string path = files.Write("maps/mutant.tmj", m.text);
    // The mutant lies in the temporary directory, but its templates come from the shipped assets,
    // so only the map is damaged.
    content::TemplateLibrary library(assets);
    content::LoadReport report(path);
    auto map = content::TiledMapLoader::Load(path, library, report);
    EXPECT_EQ(map == nullptr, !report.ok()) << m.what;
    for (const std::string& e : report.errors()) EXPECT_EQ(e.rfind(path + ": ", 0), 0u) << e;
    if (!map) {
      ++refused;
      continue;
    }
    enginetest::VirtualEngine w;
    w.engine.Instantiate(*map);
    // 0.1 seconds at 60 frames per second is 6 frames, enough to run the first hooks and physics
    // steps of the new world.
    w.Run(0.1);
  }
  // Shows that the mutations do damage the files; if none were refused, the checks on messages
  // would have tested nothing.
  EXPECT_GT(refused, 0);
}

// A template whose object tree is `depth` children deep.
std::string NestedChildren(int depth) {
  // Depth 2 gives {"name":"c","children":[{"name":"c","children":[]}]}. The text is put together
  // in a loop, so 100000 levels need no recursion here.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name":"c","children":[)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// The same for a shipped template with bodies, an animator's clips and a
// wired event; the named cases are what a mutation rarely reaches.
TEST(LoaderMutation, DamagedShippedTemplatesAreRefusedOrBuildAWorld) {
  std::string assets = SourceDir() + "/assets";
  contenttest::MapFiles files("template-mutation");
  std::vector<gametest::Mutation> cases =
      gametest::Mutate(gametest::FileText(assets + "/templates/CollapseBridge.json"), 2, 200);
  // Wraps one component in a template with a single object of id 1 and name T, which is why the
  // messages expected below begin with "object (1, T)".
  auto shaped = [](const char* collider, const char* fields) {
    return std::string(R"({"name":"T","id":1,"components":[{"type":")") + collider +
           R"(","fields":)" + fields + "}]}";
  };
  // Each named case gives a label, the text of the template and the start of the message it must
  // cause. The three points (0,0), (1,1), (2,2), for example, lie on one line and enclose nothing.
  cases.insert(
      cases.end(),
      {{"a numeric clip path",
        R"({"name":"T","id":1,"components":[{"type":"Animator","fields":{"clips":[
            {"name":"K","curves":[{"path":7,"property":"y","keys":[[0,1]]}]}]}}]})",
        "object (1, T): clips: [0]: K: curves[0]: path: expected text, got 7"},
       {"children nested 100000 deep", NestedChildren(100'000),
        "malformed JSON: nested deeper than 64 levels"},
       {"a polygon in a line", shaped("PolygonCollider2D", R"({"points":[[0,0],[1,1],[2,2]]})"),
        "object (1, T): points: the polygon has no area"},
       {"a box too large", shaped("BoxCollider2D", R"({"size":[1e30,1]})"),
        "object (1, T): size: a size must be above 0 and at most 100000 units, got 1e+30"},
       {"a circle of no size", shaped("CircleCollider2D", R"({"radius":0})"),
        "object (1, T): radius: a size must be above 0"},
       {"a body's negative drag", shaped("Rigidbody2D", R"({"drag":-1})"),
        "object (1, T): drag: value out of range [0, 1000]"},
       {"particles without end", shaped("ParticleSystem", R"({"count":2147483647})"),
        "object (1, T): count: value out of range [0, 10000]"},
       {"a crossbow's endless arrows", shaped("CrossBow", R"({"MaxShootCount":2147483647})"),
        "object (1, T): MaxShootCount: value out of range [0, 1000]"}});
  int refused = 0;
  for (const gametest::Mutation& m : cases) {
    gametest::HangGuard guard(m.what);
    std::string path = files.Write("templates/mutant.json", m.text);
    content::TemplateLibrary library(assets);
    content::LoadReport report(path);
    auto tmpl = content::TemplateLoader::Load(path, library, report);
    EXPECT_EQ(tmpl == nullptr, !report.ok()) << m.what;
    for (const std::string& e : report.errors()) EXPECT_EQ(e.rfind(path + ": ", 0), 0u) << e;
    // Only cases with a message of their own are held to it, and it may stand anywhere among the
    // report's errors; the others have just the general checks above.
    if (!m.message.empty()) {
      EXPECT_TRUE(std::ranges::any_of(
          report.errors(),
          [&](const std::string& e) { return e.rfind(path + ": " + m.message, 0) == 0; }))
          << m.what << ": " << testing::PrintToString(report.errors());
    }
    if (!tmpl) {
      ++refused;
      continue;
    }
    enginetest::VirtualEngine w;
    w.engine.Instantiate(*tmpl);
    w.Run(0.1);
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
