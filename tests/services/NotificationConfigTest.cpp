/*
 * Feeds many damaged copies of the shipped reminder texts to `NotificationConfig::Load` and
 * accepts two outcomes: a refusal with a reason, or a config whose texts all have a title and a
 * description.
 */
#include "services/NotificationConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Mutations.h"
#include "core/SourceDir.h"
#include "platform/store/TempDir.h"

namespace {

TEST(NotificationConfig, DamagedTextsAreRefusedWithAReasonOrReadAsUsableTexts) {
  std::string shipped = gametest::FileText(SourceDir() + "/assets/config/notifications.json");
  storetest::TempDir dir;
  std::string path = (dir / "notifications.json").string();
  int refused = 0;
  for (const gametest::Mutation& m : gametest::Mutate(shipped, 12, 300)) {
    gametest::HangGuard guard(m.what);
    std::ofstream(path, std::ios::trunc) << m.text;
    std::vector<std::string> errors;
    std::shared_ptr<services::NotificationConfig> config =
        services::NotificationConfig::Load(path, errors);
    if (!config) {
      ASSERT_FALSE(errors.empty()) << m.what;
      // `rfind` with position 0 tests for a prefix.
      EXPECT_EQ(errors[0].rfind("notifications.json: _notiContents", 0), 0u) << m.what;
      ++refused;
      continue;
    }
    // An empty list still loads, but with an error beside it.
    EXPECT_EQ(errors.empty(), !config->NotiContents().empty()) << m.what;
    for (const services::NotiContent& text : config->NotiContents())
      EXPECT_FALSE(text.Tittle.empty() || text.Des.empty()) << m.what;
  }
  // Guards against damage too mild to test refusal.
  EXPECT_GT(refused, 0);
}

}  // namespace
