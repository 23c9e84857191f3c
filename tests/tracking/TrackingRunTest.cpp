/*
 * Runs the real game as a separate headless process and judges it from outside: by exit code,
 * printed output, the event file in its data folder and the requests a loopback server received.
 * Runs within one test share a data folder, so a second run acts as the same install started
 * again.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "tracking/TlsLoopbackServer.h"

namespace {

namespace fs = std::filesystem;

class TrackingRunTest : public ::testing::Test {
 protected:
  // Clears leftovers of an earlier process with the same id, so the first run really is a fresh
  // install.
  TrackingRunTest() { fs::remove_all(dataDir); }
  ~TrackingRunTest() override { fs::remove_all(dataDir); }
  gametest::GameRun Start(const std::string& args) {
    return gametest::RunGame("--headless --seconds 4 --data-dir '" + dataDir.string() + "' " +
                             args);
  }
  // A missing file gives an empty string, so a search in it simply finds nothing.
  std::string Events() const {
    std::ifstream in(dataDir / "events.jsonl");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  fs::path dataDir = fs::temp_directory_path() / ("tracking-run-" + std::to_string(::getpid()));
  // Kept outside `dataDir`, which the constructor deletes after the certificates have been made.
  trackingtest::TestCertificates certs{fs::temp_directory_path() /
                                       ("tracking-run-certs-" + std::to_string(::getpid()))};
};

TEST_F(TrackingRunTest, AFreshInstallReportsItsFirstOpenAndAttributionOnceAgainstALoopbackServer) {
  trackingtest::TlsLoopbackServer server(certs);
  std::string tracking = "--tracking-endpoint " + server.Endpoint() + " --ca-file " + certs.Ca();
  ASSERT_EQ(Start(tracking).code, 0);
  std::vector<std::string> first = server.Targets();
  ASSERT_EQ(first.size(), 2u);
  int firstOpens = 0, attributions = 0;
  for (const std::string& t : first) {
    // The comparison yields 0 or 1, so the sums count matching requests in either order of
    // arrival.
    firstOpens += t.find("&install_referrer=utm_source%3Dgoogle-play%26utm_medium%3Dorganic") !=
                  std::string::npos;
    attributions += t.find("&attribution_id=") != std::string::npos;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(t.rfind("/appopen?bundle_id=com.brightfold.ragdollrider&platform=android&", 0), 0u)
        << t;
  }
  EXPECT_EQ(firstOpens, 1);
  EXPECT_EQ(attributions, 1);
  ASSERT_EQ(Start(tracking).code, 0);
  EXPECT_EQ(server.Targets().size(), 2u) << "a second start reports nothing again";
}

TEST_F(TrackingRunTest, ThirtyRemindersAreListedAndAnOpenFromOneIsLogged) {
  // Stderr is dropped so that log lines are not counted as reminders.
  gametest::GameRun list = gametest::RunGame(
      "--list-notifications --data-dir '" + dataDir.string() + "'", "2>/dev/null");
  ASSERT_EQ(list.code, 0);
  std::istringstream lines(list.output);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_EQ(line.rfind("{\"id\":", 0), 0u) << line;
  EXPECT_EQ(count, 30);
  ASSERT_EQ(Start("--open-from-notification 3").code, 0);
  EXPECT_NE(Events().find(R"("name":"open_by_notice","params":[["notice","3"]])"),
            std::string::npos);
}

}  // namespace
