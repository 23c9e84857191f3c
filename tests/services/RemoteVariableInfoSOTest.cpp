/*
 * Checks the reader of the remote-config defaults from both sides. The shipped file must load with
 * its 39 keys and the value types expected of them, and a document built in memory with several
 * mistakes must be refused with one message per problem.
 */
#include "core/SourceDir.h"
#include "services/RemoteVariableInfoSO.h"

#include <gtest/gtest.h>

#include <map>

using services::EnumRemoteVarible;
using EnumVariable = services::RemoteVariableInfo::EnumVariable;

namespace {

/// The type every reader expects of each key (`_IOS` unit keys are text).
EnumVariable ExpectedType(std::string_view key) {
  // The order of the tests decides the type: on/off keys are recognised by their ending, unit ids
  // anywhere in the name because a suffix may follow, and what remains is a number.
  if (key.ends_with("_on_off")) return EnumVariable::BooleanValue;
  if (key.find("AD_UNIT_ID") != std::string_view::npos) return EnumVariable::StringValue;
  return EnumVariable::LongValue;
}

TEST(RemoteVariableInfoSOTest, TheShippedDefaultsHoldEveryKeyOnceWithItsReadType) {
  std::vector<std::string> errors;
  auto so = services::RemoteVariableInfoSO::Load(
      SourceDir() + "/assets/config/remote-defaults.json", errors);
  ASSERT_NE(so, nullptr) << errors.front();
  ASSERT_EQ(so->RemoteVariableInfos().size(), 39u);
  for (const auto& info : so->RemoteVariableInfos()) {
    std::string_view name = services::RemoteVaribleName(info.Type);
    EXPECT_EQ(info.TypeVariable, ExpectedType(name)) << name;
    EXPECT_EQ(info.Name, name);
  }
  // The cache key is a fixed prefix plus the key's name. The index ties this check to the order of
  // the list.
  EXPECT_EQ(so->RemoteVariableInfos()[6].CacheKey(), "RemoteVariable_inter_ad_capping_time");
}

TEST(RemoteVariableInfoSOTest, AuthoringErrorsAreEachReportedWithTheirPlace) {
  nlohmann::json doc = {{"_remoteVariableInfos", nlohmann::json::array()}};
  for (EnumRemoteVarible key : services::AllRemoteVaribles())
    doc["_remoteVariableInfos"].push_back({{"Type", services::RemoteVaribleName(key)},
                                           {"TypeVariable", "BooleanValue"},
                                           {"DefaultValueBoolean", false}});
  // A reference, so the edits below change `doc` itself.
  auto& infos = doc["_remoteVariableInfos"];
  infos[1]["DefaultValueBoolean"] = "yes";
  infos[2]["Colour"] = 1;
  infos[3] = {{"Type", "banner_ad_on_off"}, {"TypeVariable", "BooleanValue"}};
  infos[4]["TypeVariable"] = "FloatValue";
  // One edit, two errors: `open_ad_on_off` now occurs twice, and entry 5's former key,
  // `offline_play_on_off`, is missing.
  infos[5]["Type"] = "open_ad_on_off";
  std::vector<std::string> errors;
  EXPECT_EQ(services::RemoteVariableInfoSO::FromJson(doc, "d.json", errors), nullptr);
  // Entry errors come in list order, missing keys after them.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "d.json: _remoteVariableInfos[1] (inter_ad_on_off): DefaultValueBoolean: "
                        "expected bool, got \"yes\"",
                        "d.json: _remoteVariableInfos[2] (mrec_ad_on_off): Colour: unknown field",
                        "d.json: _remoteVariableInfos[3] (banner_ad_on_off): DefaultValueBoolean: "
                        "missing",
                        "d.json: _remoteVariableInfos[4] (native_ad_on_off): TypeVariable: not a "
                        "value type",
                        "d.json: _remoteVariableInfos[5] (open_ad_on_off): Type: key occurs twice",
                        "d.json: _remoteVariableInfos: key offline_play_on_off is missing",
                    }));
}

}  // namespace
