/*
 * Collects the string-table ids used in the source files and the world templates, then checks that
 * the table of each language holds them. The ids are scanned from the text rather than listed by
 * hand, so a new lookup is covered as soon as it is written in a form the scan knows, with the id
 * on the same line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <sstream>
#include "core/SourceDir.h"
#include "platform/content/LoadReport.h"
#include "platform/content/StringTable.h"
#include "platform/content/Strings.h"

namespace {
namespace fs = std::filesystem;

// The string-table ids the game's code names: literals on lines that look
// texts up or hold an id ("result.level", "settings.on").
std::set<std::string> IdsInCode() {
  // Needs a lower-case start and at least one dot: "result.level" matches, "Escape" and "btnPlay"
  // do not.
  static const std::regex id(R"re("([a-z][a-zA-Z0-9]*(?:\.[a-zA-Z0-9]+)+)")re");
  // File names have the same shape as ids: "tap.json" matches the pattern above and is dropped by
  // its ending.
  static const std::regex file(R"(\.(json|jsonl|log|png|db|wav|tmj|otf|ttc|ttf|h|cpp)$)");
  std::set<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(SourceDir() + "/src")) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      bool looksUp = line.find("Strings::") != std::string::npos ||
                     line.find("SetKey(") != std::string::npos ||
                     line.find("constexpr const char* k") != std::string::npos;
      if (!looksUp) continue;
      for (std::sregex_iterator it(line.begin(), line.end(), id), end; it != end; ++it)
        if (!std::regex_search((*it)[1].str(), file)) out.insert((*it)[1].str());
    }
  }
  // Labels in the world name theirs in the templates.
  static const std::regex templateKey(R"re("key": "([^"]+)")re");
  for (const auto& entry : fs::directory_iterator(SourceDir() + "/assets/templates")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    for (std::sregex_iterator it(all.begin(), all.end(), templateKey), end; it != end; ++it)
      out.insert((*it)[1].str());
  }
  return out;
}
}  // namespace

TEST(TextIds, EveryIdTheCodeNamesIsInEveryTable) {
  std::set<std::string> ids = IdsInCode();
  // An empty set would pass the loop over the ids without checking a thing, so a broken scan has
  // to fail here.
  EXPECT_GT(ids.size(), 30u) << "the scan finds the code's ids";
  for (content::Language language : content::kLanguages) {
    std::string file = content::Strings::TableFile(SourceDir() + "/assets", language);
    content::LoadReport report(file);
    content::StringTable table = content::StringTable::Read(file, language, report);
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors());
    for (const std::string& id : ids) EXPECT_TRUE(table.Find(id)) << id << " is not in " << file;
    // These ids are put together from a number, and "chapter." with nothing after the dot does not
    // match the scan, so they are checked on their own.
    for (int chapter = 1; chapter <= 5; ++chapter)
      EXPECT_TRUE(table.Find("chapter." + std::to_string(chapter))) << file;
  }
}
