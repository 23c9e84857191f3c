/*
 * Loads the ads configuration in three ways: as shipped, from a damaged copy, and with
 * command-line options laid over it. The damaged copy starts from the shipped JSON, so the errors
 * it gives come from the four edited fields.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/AdsManager.h"
#include "app/AdsOptions.h"
#include "core/SourceDir.h"
#include "platform/store/TempDir.h"

namespace {

TEST(AdsConfig, ShippedFileHoldsTheBuiltInUnitsAndEditorSettings) {
  std::vector<std::string> errors;
  auto c = ads::AdsConfig::Load(ads::AdsConfig::DefaultPath(), errors);
  // `errors.front()` runs only when the check fails, so the empty list of a good load is never
  // read.
  ASSERT_TRUE(c) << errors.front();
  EXPECT_EQ(c->interstitialAdUnitId, "6b0e4a27c9f31d58");
  EXPECT_EQ(c->rewardedAdUnitId, "f47a0c93e15d62b9");
  EXPECT_EQ(c->bannerAdUnitId, "3c71e0b84f2d7e16");
  EXPECT_EQ(c->admobRewardedAdUnitId.size(), 38u);
  EXPECT_EQ(c->typeAds,
            AdsManager::Banner | AdsManager::Inters | AdsManager::Rewarded | AdsManager::Mrec);
}

TEST(AdsConfig, EveryProblemIsReportedWithItsPath) {
  storetest::TempDir temp;
  auto path = temp / "ads-config-test.json";
  std::ifstream shipped(ads::AdsConfig::DefaultPath());
  auto doc = nlohmann::json::parse(shipped);
  doc["localSdk"]["fillRate"] = 2;
  doc["adsManager"]["typeAds"] = {"Inters", "Video"};
  doc["mediation"]["bannerAdUnitId"] = 7;
  doc["mediation"]["extra"] = true;
  // The temporary stream closes at the end of this statement, which writes the text out before
  // `Load` opens the file.
  std::ofstream(path) << doc.dump();
  std::vector<std::string> errors;
  EXPECT_FALSE(ads::AdsConfig::Load(path.string(), errors));
  // Order counts in this comparison: mediation, adsManager, localSdk is neither the order of the
  // edits nor the sorted order that `dump` writes, so it comes from the loader. `Inters` is a
  // known name, so only `Video` is reported.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "ads.json: mediation: bannerAdUnitId: expected a non-empty text, got 7",
                        "ads.json: mediation: extra: unknown field",
                        "ads.json: adsManager: typeAds: unknown name \"Video\"",
                        "ads.json: localSdk: fillRate: expected 0 to 1, got 2"}));
}

TEST(AdsOptions, CommandLineOverridesTheLocalSdkBehaviour) {
  app::AppContext context;
  context.assetsDir = SourceDir() + "/assets";
  // No `--headless` is among the options below, so the command line cannot be the source of the
  // flag checked further down.
  context.headless = true;
  context.options = app::AppOptions::Parse(std::vector<std::string>{
      "--ads-fill", "0.25", "--ads-latency", "0", "--ads-seed", "7", "--ads-close-after", "1.5"});
  std::vector<std::string> errors;
  auto c = app::AdsConfigFor(context, errors);
  ASSERT_TRUE(c);
  EXPECT_DOUBLE_EQ(c->localSdk.fillRate, 0.25);
  EXPECT_DOUBLE_EQ(c->localSdk.loadLatencySeconds, 0.0);
  EXPECT_DOUBLE_EQ(c->localSdk.headlessCloseSeconds, 1.5);
  EXPECT_EQ(c->localSdk.seed, 7u);
  EXPECT_TRUE(c->localSdk.headless);

  // The command line refuses a bad value before any configuration is made.
  app::AppOptions bad = app::AppOptions::Parse(std::vector<std::string>{"--ads-display-fail", "x"});
  EXPECT_EQ(bad.error(), "--ads-display-fail needs a number from 0 to 1, got x");
}

}  // namespace
