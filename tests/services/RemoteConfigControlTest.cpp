/*
 * Tests how RemoteConfigControl chooses between authored defaults, cached values and fetched ones.
 * Launch builds the services object, Ready answers the core check that leads to a fetch, and
 * Finish ends that fetch with a chosen result. A successful fetch is activated, written to the
 * save store and announced through OnFetchDone; other endings leave the values as they were. The
 * save store outlives a relaunch, which is how the tests act out a later offline start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Mutations.h"
#include "core/SourceDir.h"
#include "platform/sdk/RemoteConfigDocument.h"
#include "services/ServicesFixture.h"

using sdk::FetchFailureReason;
using sdk::FetchTaskOutcome;
using sdk::LastFetchStatus;
using services::EnumRemoteVarible;
using services::FirebaseManager;
using services::RemoteConfigControl;
using store::SaveStore;

namespace {

std::shared_ptr<services::RemoteVariableInfoSO> ShippedDefaults() {
  std::vector<std::string> errors;
  auto so = services::RemoteVariableInfoSO::Load(
      SourceDir() + "/assets/config/remote-defaults.json", errors);
  // The streamed part is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  return so;
}

class RemoteConfigControlTest : public servicestest::ServicesFixture {
 protected:
  /// Starts the app: a fresh copy of the shipped asset on a new services object.
  RemoteConfigControl* Launch() {
    if (object) vm.engine.Destroy(object);
    // Gives the old object a frame to go away before a new control takes over the static Instance.
    vm.Frame();
    object = vm.engine.CreateObject("Services");
    object->AddComponent<FirebaseManager>();
    return object->AddComponent<RemoteConfigControl>(ShippedDefaults());
  }
  /// The services core reports ready once.
  void Ready() {
    // The frame sends the check that the next line answers; without it the queue would be empty.
    vm.Frame();
    core->Answer(sdk::DependencyStatus::Available);
  }
  engine::GameObject* object = nullptr;
};

TEST_F(RemoteConfigControlTest, FirstLaunchWithoutNetworkReadsEveryAuthoredDefault) {
  RemoteConfigControl* control = Launch();
  Ready();
  remote->Finish(FetchTaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error);
  auto authored = ShippedDefaults();
  for (const auto& info : authored->RemoteVariableInfos())
    EXPECT_EQ(control->GetValue(info.Type), info.GetDefaultValue()) << info.CacheKey();
  EXPECT_EQ(control->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong(), 30);
  EXPECT_FALSE(RemoteConfigControl::IsFetchDone);
  // A failed fetch must not write defaults to the cache, where a later launch would take them for
  // fetched values.
  EXPECT_FALSE(store::SaveStore::Current().HasKey("RemoteVariable_inter_ad_capping_time"));
}

TEST_F(RemoteConfigControlTest, AFetchIsCachedAndALaterOfflineLaunchReadsTheCache) {
  // level_show_rate is left out on purpose, to show what happens to a key the server does not
  // have.
  remote->served = {{"inter_ad_capping_time", int64_t{45}}, {"inter_ad_on_off", false}};
  Launch();
  Ready();
  std::vector<int64_t> seenInEvent;
  // Reading inside the handler proves the order: values are updated and cached before the event is
  // raised.
  RemoteConfigControl::OnFetchDone.Subscribe(this, [&] {
    seenInEvent.push_back(
        RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong());
    EXPECT_TRUE(store::SaveStore::Current().HasKey("RemoteVariable_level_show_rate"));
  });
  remote->Finish(FetchTaskOutcome::Completed, LastFetchStatus::Success);
  RemoteConfigControl::OnFetchDone.Unsubscribe(this);
  EXPECT_EQ(seenInEvent, std::vector<int64_t>{45});
  EXPECT_TRUE(RemoteConfigControl::IsFetchDone);
  // The key the server lacks took the default handed over in Init, and was cached.
  EXPECT_EQ(store::SaveStore::Current().GetLong("RemoteVariable_level_show_rate", -1), 3);
  // The fallback of -1 tells a missing key from a stored value.
  EXPECT_EQ(store::SaveStore::Current().GetLong("RemoteVariable_inter_ad_capping_time", -1), 45);

  // Both maps are emptied and Ready is not called after the relaunch, so 45 can come only from the
  // save store.
  remote->served.clear();
  remote->active.clear();
  RemoteConfigControl* later = Launch();
  EXPECT_EQ(later->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong(), 45);
  EXPECT_FALSE(later->GetValue(EnumRemoteVarible::inter_ad_on_off).AsBool());
}

TEST_F(RemoteConfigControlTest, ServedValuesThatDoNotFitTheirTypeKeepTheDefault) {
  // Three kinds of mismatch: text that is no number keeps the default of 30, the text "false"
  // reads as a bool, and the number 12 reads as the string "12".
  remote->served = {{"inter_ad_capping_time", std::string("soon")},
                    {"inter_ad_on_off", std::string("false")},
                    {"MREC_AD_UNIT_ID", int64_t{12}}};
  RemoteConfigControl* control = Launch();
  Ready();
  remote->Finish(FetchTaskOutcome::Completed, LastFetchStatus::Success);
  EXPECT_EQ(control->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong(), 30);
  EXPECT_FALSE(control->GetValue(EnumRemoteVarible::inter_ad_on_off).AsBool());
  EXPECT_EQ(control->GetValue(EnumRemoteVarible::MREC_AD_UNIT_ID).AsString(), "12");
  // Asking for the wrong type is a caller's error and throws, unlike an ill-fitting served value.
  EXPECT_THROW(control->GetValue(EnumRemoteVarible::inter_ad_on_off).AsLong(), std::logic_error);
}

TEST_F(RemoteConfigControlTest, EachFetchEndWritesItsExactLogLines) {
  struct Case {
    FetchTaskOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
    std::vector<std::string> lines;
    bool applied;
  };
  // The task outcome decides the first line and the fetch status the second, except that a
  // canceled task writes one line and stops. Values are applied only for a completed task whose
  // status is Success: the last case completes but is still pending, so nothing is cached.
  const std::vector<Case> cases = {
      {FetchTaskOutcome::Completed,
       LastFetchStatus::Success,
       FetchFailureReason::None,
       {"Fetch completed successfully!",
        "Remote data loaded and ready (last fetch time 2026-01-01 00:00:05)."},
       true},
      {FetchTaskOutcome::Faulted,
       LastFetchStatus::Failure,
       FetchFailureReason::Error,
       {"Fetch encountered an error.", "Fetch failed for unknown reason"},
       false},
      {FetchTaskOutcome::Faulted,
       LastFetchStatus::Failure,
       FetchFailureReason::Throttled,
       {"Fetch encountered an error.", "Fetch throttled until 2026-01-01 01:00:00"},
       false},
      {FetchTaskOutcome::Canceled,
       LastFetchStatus::Failure,
       FetchFailureReason::None,
       {"Fetch canceled."},
       false},
      {FetchTaskOutcome::Completed,
       LastFetchStatus::Pending,
       FetchFailureReason::None,
       {"Fetch completed successfully!", "Latest Fetch call still pending."},
       false},
  };
  // Fixed times, because they appear word for word in the expected log lines.
  remote->info.fetchTime = {2026, 1, 1, 0, 0, 5};
  remote->info.throttledEndTime = {2026, 1, 1, 1, 0, 0};
  remote->served = {{"level_show_rate", int64_t{9}}};
  for (const Case& c : cases) {
    RemoteConfigControl* control = Launch();
    // A new store for each case, so that the key cached by the successful first case cannot
    // satisfy a later HasKey check.
    store::SaveStore::OpenInMemory();
    engine::LogCapture log;
    // Called directly instead of through the core check, which keeps the log down to the lines of
    // the fetch.
    control->Init();
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"RemoteConfig configured and ready!", "Fetching data..."}));
    log.Clear();
    remote->Finish(c.outcome, c.status, c.reason);
    EXPECT_EQ(log.Texts(), c.lines);
    EXPECT_EQ(store::SaveStore::Current().HasKey("RemoteVariable_level_show_rate"), c.applied);
  }
}

TEST_F(RemoteConfigControlTest, ADoubleReadinessAnswerRefreshesTwiceToTheSameValues) {
  remote->served = {{"time_refresh_banner", int64_t{25}}};
  RemoteConfigControl* control = Launch();
  int fetchDone = 0;
  RemoteConfigControl::OnFetchDone.Subscribe(this, [&] { ++fetchDone; });
  vm.Frame();
  // Checks go out one second apart, so 1.1 seconds adds exactly one more.
  vm.Run(1.1);  // a second check goes out before the first is answered
  ASSERT_EQ(core->asked.size(), 2u);
  core->Answer(sdk::DependencyStatus::Available);
  core->Answer(sdk::DependencyStatus::Available);
  // Each answer starts its own fetch, even though the first is still open.
  ASSERT_EQ(remote->pending.size(), 2u);
  remote->Finish(FetchTaskOutcome::Completed, LastFetchStatus::Success);
  remote->Finish(FetchTaskOutcome::Completed, LastFetchStatus::Success);
  RemoteConfigControl::OnFetchDone.Unsubscribe(this);
  EXPECT_EQ(fetchDone, 2);
  // The defaults are handed over again with each answer, so the whole setup has to bear repeating.
  EXPECT_EQ(remote->defaultsCalls, 2);
  EXPECT_EQ(control->GetValue(EnumRemoteVarible::time_refresh_banner).AsLong(), 25);
}

// The document a server would serve: every remote key with its authored default.
std::string ServedDocument() {
  nlohmann::json defaults = nlohmann::json::parse(
      gametest::FileText(SourceDir() + "/assets/config/remote-defaults.json"));
  nlohmann::json served = nlohmann::json::object();
  for (const nlohmann::json& info : defaults["_remoteVariableInfos"]) {
    // The type name selects the field holding the default: the ending "Value" is cut off and the
    // rest appended, so XValue leads to DefaultValueX. Each type name has to end that way, since
    // the length is cut without a check.
    std::string type = info["TypeVariable"];
    served[info["Type"].get<std::string>()] =
        info["DefaultValue" + type.substr(0, type.size() - std::string("Value").size())];
  }
  return served.dump();
}

// Every number a reader gets: a time in seconds up to a day, or a level from 0.
void ExpectSensibleNumbers(const std::string& what) {
  // Reads through the static Instance, so it checks whichever control was launched last.
  for (EnumRemoteVarible key : services::AllRemoteVaribles()) {
    services::RemoteValue v = RemoteConfigControl::Instance->GetValue(key);
    // Keys without a value and those holding text or a bool have no range to check.
    if (!v.HasValue() || !std::holds_alternative<int64_t>(*v.value())) continue;
    // 86,400 is the number of seconds in a day; the level is instead bounded by the largest 32-bit
    // integer.
    int64_t highest = key == EnumRemoteVarible::level_show_rate ? INT32_MAX : 86'400;
    EXPECT_GE(v.AsLong(), 0) << what << ": " << services::RemoteVaribleName(key);
    EXPECT_LE(v.AsLong(), highest) << what << ": " << services::RemoteVaribleName(key);
  }
}

TEST_F(RemoteConfigControlTest, DamagedServedDocumentsApplyWithinRangeOrKeepTheValues) {
  std::vector<gametest::Mutation> cases = gametest::Mutate(ServedDocument(), 12, 200);
  // Hand-written edge cases go first: a value just below zero, the lowest 64-bit integer, zero
  // itself, and 1e30, which is far too large for a 64-bit integer.
  cases.insert(cases.begin(),
               {{"capping -1", R"({"inter_ad_capping_time": -1})"},
                {"capping lowest", R"({"open_ad_capping_time": -9223372036854775808})"},
                {"refresh 0", R"({"time_refresh_banner": 0})"},
                {"level 1e30", R"({"level_show_rate": 1e30})"}});
  for (const gametest::Mutation& m : cases) {
    // Carries the name of the case, so a hang can be traced to its input.
    gametest::HangGuard guard(m.what);
    // The store is not reset between cases, so values cached from one document carry into the
    // next, and a rejected document must still leave them in range.
    Launch();
    Ready();
    std::string error;
    std::optional<sdk::RemoteConfigDocument> doc = sdk::RemoteConfigDocument::Parse(m.text, &error);
    if (doc) {
      // Replaces the whole map, so no key of the previous document is served again.
      remote->served = doc->values;
      remote->Finish(FetchTaskOutcome::Completed, LastFetchStatus::Success);
    } else {
      // A refused document must say why, and is then played as a failed fetch.
      EXPECT_FALSE(error.empty()) << m.what;
      remote->Finish(FetchTaskOutcome::Faulted, LastFetchStatus::Failure,
                     FetchFailureReason::Error);
    }
    // Runs after both endings, since the range has to hold whether the document was applied or
    // refused.
    ExpectSensibleNumbers(m.what);
  }
}

}  // namespace
