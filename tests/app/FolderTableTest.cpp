#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Mutations.h"
#include "core/SourceDir.h"

namespace {

using Uses = std::map<std::string, std::set<std::string>>;

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) {
    part = std::regex_replace(part, std::regex("^[ `]+|[ `]+$"), "");
    if (!part.empty() && part != "-") parts.push_back(part);
  }
  return parts;
}

// Every game_folder() of the build with the folders it declares it uses.
Uses DeclaredFolders(const std::string& cmake) {
  Uses folders;
  std::regex call(R"(\ngame_folder\(([\w/]+)(?: USES ([\w/ ]+?))?(?: LIBS [^)]*)?\))");
  for (std::sregex_iterator it(cmake.begin(), cmake.end(), call), end; it != end; ++it) {
    std::set<std::string>& uses = folders[(*it)[1]];
    for (const std::string& used : Split((*it)[2], ' ')) uses.insert(used);
  }
  return folders;
}

// The README's folder table: a row may name several folders (`src/platform/store`, `net`),
// with their uses split by ";" in the same order; in a group of folders (platform, level) a
// use names a folder of the same group when the build has one by that name.
Uses TableFolders(const std::string& readme, const Uses& known) {
  Uses folders;
  std::regex row(R"(\n\| (`src/[^|]+) \| [^|]+ \| ([^|]*) \|)");
  for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it) {
    std::vector<std::string> names = Split((*it)[1], ',');
    std::vector<std::string> uses = Split((*it)[2], ';');
    std::string parent = names[0].substr(4, names[0].rfind('/') - 3);
    if (parent.empty() || parent.back() != '/') parent.clear();
    for (size_t i = 0; i < names.size(); ++i) {
      std::string folder = i == 0 ? names[i].substr(4) : parent + names[i];
      std::set<std::string>& used = folders[folder];
      std::string list = uses.empty() ? "" : uses[std::min(i, uses.size() - 1)];
      for (const std::string& name : Split(list, ','))
        used.insert(known.contains(parent + name) ? parent + name : name);
    }
  }
  return folders;
}

TEST(FolderTable, TheReadmeNamesEveryFolderOfTheBuildWithWhatItUses) {
  Uses declared = DeclaredFolders(gametest::FileText(SourceDir() + "/CMakeLists.txt"));
  Uses table = TableFolders(gametest::FileText(SourceDir() + "/README.md"), declared);
  ASSERT_GT(declared.size(), 20u) << "the build's folder list was not read";
  EXPECT_EQ(table, declared);
}

}  // namespace
