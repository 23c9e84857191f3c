/*
 * Exercises the install tracking from app start to the HTTPS requests a local TLS server receives.
 * A `Start` is one launch: it registers local or recording SDKs, then adds the tracking
 * components, and its destruction is the app quitting. Two reports are followed, the first open
 * with the install referrer and the attribution id. Their sent flags live in the in-memory save
 * store, which the fixture opens once per test, so several `Start`s in one test behave like
 * launches of one install.
 */
#include "tracking/BFTracking.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/LocalServicesCore.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"
#include "services/FakeSdks.h"
#include "services/LoopbackServer.h"
#include "tracking/BFAttribution.h"
#include "tracking/BFFirebase.h"
#include "tracking/BFServices.h"
#include "tracking/TlsLoopbackServer.h"

namespace {

using Brightfold::BFTracking;
namespace fs = std::filesystem;

fs::path CertDir() {
  return fs::temp_directory_path() / ("tracking-certs-" + std::to_string(::getpid()));
}

/// One test CA and server certificate for the whole suite.
const trackingtest::TestCertificates& Certificates() {
  // Made on the first call and then shared, so the CA the client is told to trust is the one
  // behind the server's certificate.
  static trackingtest::TestCertificates certs(CertDir());
  return certs;
}

/// The query of a request target, parsed as the server sees it.
httplib::Params Query(const std::string& target) {
  httplib::Params params;
  // Parsing also undoes the percent escapes. A target without `?` is parsed whole, because `npos +
  // 1` wraps to 0.
  httplib::detail::parse_query_text(target.substr(target.find('?') + 1), params);
  return params;
}

/// The request among `targets` that carries `field`; empty when none does.
std::string WithField(const std::vector<std::string>& targets, const std::string& field) {
  // The leading `&` keeps a longer field name with the same ending from matching. It also means
  // the first field of a query, right after `?`, is not found.
  for (const std::string& t : targets)
    if (t.find("&" + field + "=") != std::string::npos) return t;
  return {};
}

/// One start of the app: a virtual engine with the install tracking's object
/// on it, local services core and device, recording analytics and attribution.
struct Start {
  explicit Start(const std::string& instanceId = "inst-1", const std::string& adid = "adid-7") {
    // The registry is filled before the components are added at the end, so they find these
    // services from their first frame on.
    auto& registry = sdk::SdkRegistry::Of(vm.engine);
    registry.SetServicesCore(std::make_unique<sdk::LocalServicesCore>(vm.engine.mainQueue()));
    auto analytics = std::make_unique<servicestest::RecordingAnalytics>();
    analytics->instanceId = instanceId;
    registry.SetAnalytics(std::move(analytics));
    auto attribution = std::make_unique<servicestest::RecordingAttribution>();
    attribution->adid = adid;
    registry.SetAttribution(std::move(attribution));
    sdk::LocalDeviceSettings device{"vendor-1", "ad-id-9", {}};
    // The referrer contains `=` and `&` itself, so it shows whether values are escaped in the
    // query.
    device.installReferrer.installReferrer = "utm_source=x&utm_medium=y";
    device.installReferrer.clickTimestampSeconds = 1700000000;
    device.installReferrer.installBeginTimestampSeconds = 1700000042;
    // One object serves as both the device and the install referrer, hence the shared pointer.
    auto local = std::make_shared<sdk::LocalDevice>(vm.engine.mainQueue(), device);
    registry.SetDevice(local);
    registry.SetInstallReferrer(local);
    engine::GameObject* services = vm.engine.CreateObject("BFServices");
    services->AddComponent<Brightfold::BFServices>();
    services->AddComponent<Brightfold::BFFirebase>();
  }
  enginetest::VirtualEngine vm;
};

class BFTrackingTest : public ::testing::Test {
 protected:
  BFTrackingTest() {
    engine::Log::SetStderr(false);
    store::SaveStore::OpenInMemory();
    // The settings are static and would carry over from one test to the next; the destructor
    // resets them too.
    BFTracking::settings = {};
    // `server` is declared further down but already running, since members are built before the
    // constructor's body.
    BFTracking::settings.endpoint = server.Endpoint();
    BFTracking::settings.bundleId = "com.brightfold.ragdollrider";
    BFTracking::settings.caFile = Certificates().Ca();
  }
  ~BFTrackingTest() override {
    BFTracking::settings = {};
    engine::Log::SetStderr(true);
  }
  /// Runs `start` until the server has seen `count` requests and the log is quiet.
  void RunUntil(Start& start, size_t count) {
    // `count` is the total since the server started, so a second launch in the same test has to
    // add the requests of the first.
    ASSERT_TRUE(servicestest::PumpUntil(start.vm, [&] { return server.Targets().size() >= count; }))
        << "requests seen: " << server.Targets().size();
    // The extra time lets a surplus request show up before the caller counts.
    start.vm.Run(0.5);
  }
  trackingtest::TlsLoopbackServer server{Certificates()};
};

TEST(BFTrackingFlags, FirstOpenIsPendingForAbsentAndValuesFromMinusFourToZero) {
  store::SaveStore::OpenInMemory();
  store::SaveStore& prefs = store::SaveStore::Current();
  EXPECT_TRUE(BFTracking::IsFirstOpenPending()) << "absent";
  struct Case {
    int32_t stored;
    bool pending;
  };
  // The values sit on both edges of the pending range: -4 and 0 are inside, -5 and 1 just outside.
  for (Case c : {Case{0, true}, Case{-3, true}, Case{-4, true}, Case{1, false}, Case{-5, false},
                 Case{5, false}}) {
    prefs.SetInt(BFTracking::KEY_FIRST_OPEN, c.stored);
    EXPECT_EQ(BFTracking::IsFirstOpenPending(), c.pending) << c.stored;
  }
  prefs.DeleteKey(BFTracking::KEY_FIRST_OPEN);
  BFTracking::SetFirstOpen();
  // The fallback 99 is a value neither call writes, so a key left unwritten would be noticed.
  EXPECT_EQ(prefs.GetInt(BFTracking::KEY_FIRST_OPEN, 99), 0) << "absent reads as 1 when set";
  BFTracking::ClearFirstOpen();
  EXPECT_EQ(prefs.GetInt(BFTracking::KEY_FIRST_OPEN, 99), 1);
}

TEST_F(BFTrackingTest, AFirstStartSendsOneFirstOpenWithTheReferrerThenOneAttributionReport) {
  Start start;
  RunUntil(start, 2);
  // The server sees a request before the app has handled its answer, so the flag may need a few
  // more frames.
  ASSERT_TRUE(servicestest::PumpUntil(start.vm, [] { return BFTracking::IsTrackedMMP(); }));
  std::vector<std::string> targets = server.Targets();
  ASSERT_EQ(targets.size(), 2u);
  // The reports are looked up by a field only one of them has, not by arrival order. In the
  // referrer, `=` has become `%3D` and `&` has become `%26`.
  EXPECT_EQ(WithField(targets, "install_referrer"),
            "/appopen?bundle_id=com.brightfold.ragdollrider&platform=android"
            "&firebase_app_instance_id=inst-1&vendor_id=vendor-1&advertising_id=ad-id-9"
            "&install_referrer=utm_source%3Dx%26utm_medium%3Dy&click_ts=1700000000"
            "&install_ts=1700000042");
  EXPECT_EQ(WithField(targets, "attribution_id"),
            "/appopen?bundle_id=com.brightfold.ragdollrider&platform=android"
            "&firebase_app_instance_id=inst-1&vendor_id=vendor-1&advertising_id=ad-id-9"
            "&attribution_id=adid-7");
  EXPECT_FALSE(BFTracking::IsFirstOpenPending());

  // Same store, new engine: the flags of the first launch must keep this one silent.
  Start second;
  second.vm.Run(3.0);
  EXPECT_EQ(server.Targets().size(), 2u) << "both reports are made once per install";
}

TEST_F(BFTrackingTest, AFailedFirstOpenIsNotRetriedButAFailedAttributionReportIs) {
  server.SetStatus(500);
  {
    // The block ends the first launch before the server starts answering with success.
    Start start;
    RunUntil(start, 2);
  }
  // The two flags part ways here. The first open counts as done once tried, while the attribution
  // report counts only when it succeeded.
  EXPECT_FALSE(BFTracking::IsFirstOpenPending());
  EXPECT_FALSE(BFTracking::IsTrackedMMP());
  server.SetStatus(200);
  {
    Start start;
    // Two failed requests plus the one repeated report make three.
    RunUntil(start, 3);
    ASSERT_TRUE(servicestest::PumpUntil(start.vm, [] { return BFTracking::IsTrackedMMP(); }));
  }
  std::vector<std::string> targets = server.Targets();
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_NE(targets[2].find("&attribution_id=adid-7"), std::string::npos);
  EXPECT_EQ(targets[2].find("install_referrer"), std::string::npos);
}

TEST_F(BFTrackingTest, QuittingAbandonsAStalledReportAfterASecondAndTheNextStartSendsIt) {
  // Longer than the test could wait, so only the bound on quitting ends the wait.
  BFTracking::settings.timeoutMs = 60'000;
  server.Stall(true);
  // Held by pointer so that the test decides when the app quits.
  auto start = std::make_unique<Start>();
  RunUntil(*start, 2);
  engine::LogCapture log;
  auto quitting = std::chrono::steady_clock::now();
  start.reset();
  // Five seconds leaves room for a slow machine and is still far below the 60-second request
  // timeout, so passing means quitting did not wait for the answer.
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(5));
  std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  EXPECT_EQ(std::count(errors.begin(), errors.end(),
                       "BF Tracking: a report still unanswered at quitting is abandoned"),
            2);
  EXPECT_FALSE(BFTracking::IsTrackedMMP());
  server.Stall(false);
  Start next;
  RunUntil(next, 3);
  ASSERT_TRUE(servicestest::PumpUntil(next.vm, [] { return BFTracking::IsTrackedMMP(); }));
  EXPECT_NE(server.Targets()[2].find("&attribution_id=adid-7"), std::string::npos);
}

TEST_F(BFTrackingTest, IdentifiersThatLookLikeQuerySyntaxArriveAsOneEscapedValue) {
  // Unescaped, the first value would add a parameter `x` and cut off the rest at `#`, and the
  // second would add another `attribution_id`.
  Start start("&x=1#", "id&attribution_id=forged");
  RunUntil(start, 2);
  for (const std::string& target : server.Targets()) {
    httplib::Params q = Query(target);
    EXPECT_EQ(q.count("x"), 0u) << target;
    // The parsed query is a multimap, so a count of 1 also rules out a repeated field.
    ASSERT_EQ(q.count("firebase_app_instance_id"), 1u) << target;
    EXPECT_EQ(q.find("firebase_app_instance_id")->second, "&x=1#");
  }
  httplib::Params mmp = Query(WithField(server.Targets(), "attribution_id"));
  ASSERT_EQ(mmp.count("attribution_id"), 1u);
  EXPECT_EQ(mmp.find("attribution_id")->second, "id&attribution_id=forged");
}

TEST_F(BFTrackingTest, AnEmptyAttributionIdentifierSendsNothingAndStaysUnsent) {
  Start start("inst-1", "");
  RunUntil(start, 1);
  // The first open has arrived; this gives an attribution report time to appear if one were sent.
  start.vm.Run(2.0);
  EXPECT_EQ(server.Targets().size(), 1u);
  EXPECT_FALSE(BFTracking::IsTrackedMMP());
}

TEST_F(BFTrackingTest, AServerWhoseCertificateIsNotTrustedGetsNoReportThrough) {
  // Without the test CA the client has no reason to accept the server's certificate.
  BFTracking::settings.caFile = "";
  engine::LogCapture log;
  {
    Start start;
    start.vm.Run(2.0);
    // Two errors, one per report, show that both were tried before the empty request list is taken
    // as proof.
    ASSERT_TRUE(servicestest::PumpUntil(
        start.vm, [&] { return log.Texts(engine::LogLevel::Error).size() >= 2; }));
  }
  // The TLS handshake fails before any request is sent, so the server has no target to record.
  EXPECT_TRUE(server.Targets().empty());
  EXPECT_FALSE(BFTracking::IsTrackedMMP());
}

TEST_F(BFTrackingTest, NoEndpointSendsNothingAndKeepsTheFlags) {
  BFTracking::settings.endpoint = "";
  engine::LogCapture log;
  Start start;
  start.vm.Run(3.0);
  EXPECT_TRUE(server.Targets().empty());
  // With nowhere to send it, the first open is not marked as done, unlike a report that was tried
  // and failed.
  EXPECT_TRUE(BFTracking::IsFirstOpenPending());
  EXPECT_TRUE(log.Contains("BF Tracking: no tracking endpoint configured, nothing is reported"));
}

}  // namespace
