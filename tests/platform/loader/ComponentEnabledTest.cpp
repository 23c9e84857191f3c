/*
 * Checks that the `enabled` field in template data switches a component off, and that a value of
 * the wrong type refuses the whole template with a single error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/content/LoadReport.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/engine/GameObject.h"

namespace {

// `enabled` is pasted in as raw JSON, so a text value must bring its own quotes.
std::unique_ptr<engine::GameObject> Build(const char* enabled, content::LoadReport& report) {
  content::TemplateLibrary library(".");
  auto j = nlohmann::json::parse(std::string(R"({"name": "Lift", "components": [
      {"type": "Animator", "fields": {"enabled": )") +
                                 enabled + "}}]}");
  return content::TemplateLoader::Build(j, library, report);
}

TEST(ComponentEnabled, DataSwitchesAnyComponentOffOrSaysWhatIsWrong) {
  content::LoadReport off("Lift.json");
  auto lift = Build("false", off);
  ASSERT_TRUE(lift) << (off.ok() ? "" : off.errors()[0]);
  EXPECT_FALSE(lift->GetComponent<anim::Animator>()->enabled());

  content::LoadReport wrong("Lift.json");
  EXPECT_FALSE(Build("\"no\"", wrong));
  // Stops the test on any other count, which keeps the index below in range.
  ASSERT_EQ(wrong.errors().size(), 1u);
  EXPECT_NE(wrong.errors()[0].find("enabled: expected bool"), std::string::npos)
      << wrong.errors()[0];
}

}  // namespace
