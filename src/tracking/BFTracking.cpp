/*
 * Builds the two install reports, sends each as one HTTP GET and keeps their progress in the saved
 * preferences. A routine first gathers what the query needs, waiting frame by frame for the SDK
 * answers, then BuildUrl makes the address and Send starts the request. Reports under way are
 * shared through `pending_`, where two paths can end them: the Send routine once an answer is in,
 * or FinishPending at quitting. Both go through the `finished` mark, so no report is handled
 * twice.
 */
#include "tracking/BFTracking.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"
#include "tracking/BFAttribution.h"

namespace Brightfold {

// Read when the address is built and again when the request starts, both after the SDK waits, so a
// change made during those waits still takes effect.
BFTracking::Settings BFTracking::settings;

namespace {

// g++ 12 destroys a co_await's temporaries twice, so the waits below capture
// plain pointers into state the routine's frame keeps alive.

store::SaveStore& Prefs() {
  return store::SaveStore::Current();
}

// May be null, as may each service it hands out, so the callers test both before use.
sdk::SdkRegistry* Registry() {
  return sdk::SdkRegistry::Current();
}

// Adds the separator only before the second and later fields: an empty query becomes
// "platform=android", a filled one gains "&platform=android". The name goes in unescaped, so it
// must already be fit for a URL.
void Append(std::string& query, const char* name, const std::string& value) {
  if (!query.empty()) query += '&';
  query += name;
  query += '=';
  query += net::HttpClient::Escape(value);
}

/// The analytics instance identifier, asked for when none was given.
engine::Routine ResolveInstanceId(std::string* id) {
  // `id` points at the calling routine's own parameter, which stays alive in that routine's frame
  // while it awaits this one. Without an analytics service it stays empty, and BuildUrl then
  // leaves the field out.
  if (!id->empty()) co_return;
  sdk::AnalyticsService* analytics = Registry() ? Registry()->analytics() : nullptr;
  if (!analytics) co_return;
  // The callback shares ownership of the answer, so it can still write there if this routine is
  // destroyed before the reply comes.
  auto answer = std::make_shared<std::optional<std::string>>();
  analytics->GetAppInstanceIdAsync([answer](const std::string& a) { *answer = a; });
  auto* got = answer.get();
  co_await engine::WaitUntil([got] { return got->has_value(); });
  *id = **answer;
}

// Turns the details into query fields, adding just those that are present. An error gives an empty
// list, which still counts as an answer, so the wait in ReadReferrer ends and the report goes out
// without referrer fields.
BFTracking::ReferrerFields KeepReferrer(const sdk::InstallReferrerDetails& details) {
  engine::Log::Debug("Install referrer details received!");
  if (details.error) {
    engine::Log::Error("Error occurred!");
    engine::Log::Error("Exception message: " + details.error->message);
    engine::Log::Error("Response code: " + std::to_string(details.error->responseCode));
    return {};
  }
  BFTracking::ReferrerFields fields;
  if (details.installReferrer) {
    engine::Log::Debug("Install referrer: " + *details.installReferrer);
    fields.emplace_back("install_referrer", *details.installReferrer);
  }
  if (details.clickTimestampSeconds) {
    std::string ts = std::to_string(*details.clickTimestampSeconds);
    engine::Log::Debug("Referrer click server timestamp: " + ts);
    fields.emplace_back("click_ts", ts);
  }
  if (details.installBeginTimestampSeconds) {
    std::string ts = std::to_string(*details.installBeginTimestampSeconds);
    engine::Log::Debug("Install begin server timestamp: " + ts);
    fields.emplace_back("install_ts", ts);
  }
  return fields;
}

// Leaves `out` untouched when there is no referrer service. Otherwise it waits as
// ResolveInstanceId does, and `out` must outlive that wait.
engine::Routine ReadReferrer(BFTracking::ReferrerFields* out) {
  sdk::InstallReferrerService* referrer = Registry() ? Registry()->installReferrer() : nullptr;
  if (!referrer) co_return;
  auto answer = std::make_shared<std::optional<BFTracking::ReferrerFields>>();
  referrer->GetDetails(
      [answer](const sdk::InstallReferrerDetails& d) { *answer = KeepReferrer(d); });
  auto* got = answer.get();
  co_await engine::WaitUntil([got] { return got->has_value(); });
  *out = **answer;
}

}  // namespace

// Pending means no saved value, or one from -4 to 0. A saved 1 means done, and -5 or lower means
// the countdown in SetFirstOpen has run out.
bool BFTracking::IsFirstOpenPending() {
  if (!Prefs().HasKey(KEY_FIRST_OPEN)) return true;
  int32_t v = Prefs().GetInt(KEY_FIRST_OPEN, 0);
  return v >= -4 && v <= 0;
}

void BFTracking::ClearFirstOpen() {
  Prefs().SetInt(KEY_FIRST_OPEN, 1);
}

// Counts down by one per call. A missing value reads as 1, so the first call saves 0 and the fifth
// saves -4, both still pending; the sixth saves -5, which no longer is. The lowest integer is kept
// as it is, because subtracting from it would overflow.
void BFTracking::SetFirstOpen() {
  int32_t v = Prefs().GetInt(KEY_FIRST_OPEN, 1);
  Prefs().SetInt(KEY_FIRST_OPEN, v == INT32_MIN ? v : v - 1);
}

bool BFTracking::IsTrackedMMP() {
  return Prefs().GetInt(KEY_TRACKED_MMP, 0) == 1;
}

// Saves 0 rather than removing the key; IsTrackedMMP reads both a 0 and a missing key as not sent.
void BFTracking::SetTrackedMMP(bool sent) {
  Prefs().SetInt(KEY_TRACKED_MMP, sent ? 1 : 0);
}

std::string BFTracking::AdvertisingId() {
  sdk::DeviceIdentity* device = Registry() ? Registry()->device() : nullptr;
  try {
    // Thrown so that a missing client takes the same way out as one that fails: a debug line and
    // an empty identifier, never an exception to the caller.
    if (!device) throw std::runtime_error("no advertising-ID client");
    return device->AdvertisingId();
  } catch (const std::exception& e) {
    engine::Log::Debug(std::string("BF Tracking GetIDFA Android: ") + e.what());
    return {};
  }
}

std::string BFTracking::BuildUrl(const std::string& firebaseAppInstanceId,
                                 const std::optional<ReferrerFields>& referrer,
                                 const std::optional<std::string>& attributionId) {
  sdk::DeviceIdentity* device = Registry() ? Registry()->device() : nullptr;
  std::string query;
  Append(query, "bundle_id", settings.bundleId);
  Append(query, "platform", settings.platform);
  // An empty instance identifier is left out altogether, while `vendor_id` and `advertising_id`
  // are sent even when empty.
  if (!firebaseAppInstanceId.empty())
    Append(query, "firebase_app_instance_id", firebaseAppInstanceId);
  Append(query, "vendor_id", device ? device->UniqueIdentifier() : std::string());
  Append(query, "advertising_id", AdvertisingId());
  // An absent referrer and an empty one give the same address.
  if (referrer)
    for (const auto& [name, value] : *referrer) Append(query, name.c_str(), value);
  if (attributionId) Append(query, "attribution_id", *attributionId);
  return settings.endpoint + "/appopen?" + query;
}

// One report under way, shared by the Send routine, the HTTP callback and `pending_`. The callback
// only fills in `response`; acting on it is left to Finish.
struct BFTracking::Pending {
  std::string successLine;
  std::function<void()> onSuccess;
  std::optional<net::HttpResponse> response;
  bool finished = false;
};

std::vector<std::shared_ptr<BFTracking::Pending>> BFTracking::pending_;

// Acts on an answer once; later calls return at the mark. Unless the report is already finished,
// `response` must be set, since it is read without a test. `onSuccess` runs only when the
// transport worked and the status is a good one.
void BFTracking::Finish(Pending& report) {
  if (report.finished) return;
  report.finished = true;
  const net::HttpResponse& response = *report.response;
  if (!response.transportOk) {
    engine::Log::Error(response.error);
  } else if (!response.Ok()) {
    engine::Log::Error("HTTP/1.1 " + std::to_string(response.status));
  } else {
    engine::Log::Debug(report.successLine);
    if (report.onSuccess) report.onSuccess();
  }
}

void BFTracking::FinishPending(net::HttpRequests& requests) {
  // One deadline for all requests together, so several slow reports don't add up their waits.
  requests.FinishBy(std::chrono::steady_clock::now() + kQuitWait);
  for (const std::shared_ptr<Pending>& report : pending_) {
    if (report->response) {
      // Run here because the waiting routine may get no further frame at quitting, and the success
      // flag would then not be saved.
      Finish(*report);
      continue;
    }
    // Its flag stays as it was: an unsent attribution report goes at the next start.
    report->finished = true;
    engine::Log::Error("BF Tracking: a report still unanswered at quitting is abandoned");
  }
  pending_.clear();
}

engine::Routine BFTracking::Send(std::string url, std::string successLine,
                                 std::function<void()> onSuccess) {
  // Tested before anything is listed in `pending_`, so a refused report leaves nothing to tidy up.
  if (!net::HttpClient::IsSecureOrLoopback(url)) {
    engine::Log::Error("BF Tracking: refused to send in the clear to " + settings.endpoint);
    co_return;
  }
  net::HttpRequestOptions options;
  options.connectTimeoutMs = settings.connectTimeoutMs;
  options.timeoutMs = settings.timeoutMs;
  options.caFile = settings.caFile;
  BFAttribution* attribution = BFAttribution::instance;
  if (!attribution) co_return;  // the scene that sends it is gone
  auto report = std::make_shared<Pending>(
      Pending{std::move(successLine), std::move(onSuccess), std::nullopt, false});
  // Listed before the request starts, so FinishPending finds the report from the first moment it
  // can be in flight.
  pending_.push_back(report);
  attribution->requests().Get(url, options,
                              [report](net::HttpResponse r) { report->response = std::move(r); });
  Pending* sent = report.get();
  // Ends on an answer or on the mark FinishPending sets. Without the second test, a report
  // abandoned there would keep this routine waiting for good.
  co_await engine::WaitUntil([sent] { return sent->finished || sent->response.has_value(); });
  Finish(*report);
  // Removes this report by pointer; after FinishPending has emptied the list there is nothing left
  // to remove.
  std::erase(pending_, report);
}

// Waits for the delay, then the instance identifier, then the referrer, one after another. It has
// no success action, so the saved first-open value is not changed here.
engine::Routine BFTracking::AppOpen(double delayTime, std::string firebaseAppInstanceId) {
  co_await engine::WaitForSeconds(delayTime);
  co_await ResolveInstanceId(&firebaseAppInstanceId);
  ReferrerFields referrer;
  co_await ReadReferrer(&referrer);
  std::string url = BuildUrl(firebaseAppInstanceId, referrer, std::nullopt);
  engine::Log::Debug("BF Tracking AppOpen: " + url);
  std::string success = "BFAttribution CallAppOpen: success";
  co_await Send(std::move(url), std::move(success), nullptr);
}

// Doesn't look at IsTrackedMMP itself, so a caller that wants a single report has to test it
// first. The user property is set before the wait and doesn't depend on the report getting
// through.
engine::Routine BFTracking::TrackMMP(std::string attributionId, std::string firebaseAppInstanceId) {
  if (sdk::AnalyticsService* analytics = Registry() ? Registry()->analytics() : nullptr)
    analytics->SetUserProperty("attribution_id", attributionId);
  co_await ResolveInstanceId(&firebaseAppInstanceId);
  std::string url = BuildUrl(firebaseAppInstanceId, std::nullopt, attributionId);
  engine::Log::Debug("BF Tracking MMP: " + url);
  std::string success = "BFAttribution CallTrackMMP: success";
  std::function<void()> setFlag = [] { SetTrackedMMP(true); };
  co_await Send(std::move(url), std::move(success), std::move(setFlag));
}

}  // namespace Brightfold
