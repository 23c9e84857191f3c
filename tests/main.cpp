#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/AppComponents.h"
#include "core/SourceDir.h"
#include "platform/content/Strings.h"

namespace {

// Every test process gets a temporary folder of its own, removed when it ends, so tests that
// write fixed names (and the games they start) never meet another run's files, whichever
// checkout or build runs beside them.
class OwnTempFolder {
 public:
  OwnTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-tests-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    setenv("TMPDIR", path_.c_str(), 1);
    setenv("TEST_TMPDIR", (path_ + "/").c_str(), 1);
  }
  ~OwnTempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  OwnTempFolder(const OwnTempFolder&) = delete;
  OwnTempFolder& operator=(const OwnTempFolder&) = delete;

 private:
  std::string path_;
};

}  // namespace

// The tests load maps, templates and screens as the game does, so every
// component class is registered first, as the game's main does.
int main(int argc, char** argv) {
  RegisterAllComponents();
  // In-process screens read the shipped string tables, in the texts' first language.
  content::Strings::Load(SourceDir() + "/assets");
  content::Strings::Choose(content::Language::Zh);
  ::testing::InitGoogleTest(&argc, argv);
  OwnTempFolder temp;
  // The games the tests start follow this device's language, as a phone's does:
  // Chinese, the language the checks read, unless a test asks for another.
  setenv("LANG", "zh_CN.UTF-8", 1);
  setenv("LANGUAGE", "zh_CN", 1);
  return RUN_ALL_TESTS();
}
