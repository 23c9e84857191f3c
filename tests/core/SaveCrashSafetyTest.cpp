#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "core/DataManager.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

namespace {

// One change of the record between saves; what it holds depends only on the
// coin count, so the parent can rebuild every record the child saved. The
// long name spreads the record over several database pages.
void Step(SaveData& d) {
  d.UpdateCoin(1);
  d.SetPassMap(static_cast<int>(d.Coin % 97));
  d.NamePlayer.assign(static_cast<size_t>(2000 + d.Coin % 3000),
                      static_cast<char>('a' + d.Coin % 26));
  d.IsSound = d.Coin % 2 == 0;
}

// The child: a game that changes and saves its record (on pause) until it is
// killed. It tells the parent after its first save.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int ready) {
  engine::Log::SetStderr(false);
  store::SaveStore::Open(dir);
  enginetest::VirtualEngine w;
  auto* data = w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
  w.Frame();
  for (int i = 0; i < 1'000'000; ++i) {
    Step(data->SaveData);
    w.engine.SendApplicationPause(true);
    if (i == 0 && write(ready, "s", 1) != 1) _exit(3);
  }
  _exit(0);
}

pid_t StartSaver(const std::filesystem::path& dir) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    SaveForever(dir, fds[1]);
  }
  close(fds[1]);
  char byte = 0;
  bool started = read(fds[0], &byte, 1) == 1;
  close(fds[0]);
  if (!started) return -1;
  return pid;
}

TEST(SaveCrashSafety, EveryReopenAfterAKillReadsACompleteSavedRecord) {
  storetest::TempDir dir;
  std::mt19937 random(20240101);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  SaveData expected;  // the record after `expected.Coin` steps
  for (int round = 0; round < 50; ++round) {
    pid_t child = StartSaver(dir.path());
    ASSERT_GT(child, 0) << "the saver did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";

    store::SaveStore& saves = store::SaveStore::Open(dir.path());
    std::optional<nlohmann::json> stored = saves.GetRecord(DataManager::KEYDATA);
    ASSERT_TRUE(stored) << "round " << round;
    SaveData got = stored->get<SaveData>();
    ASSERT_GE(got.Coin, expected.Coin) << "a save went back in round " << round;
    while (expected.Coin < got.Coin) Step(expected);
    ASSERT_EQ(got, expected) << "round " << round << ": the record is not one that was saved";
    store::SaveStore::CloseCurrent();
  }
  EXPECT_GT(expected.Coin, 40) << "the savers saved next to nothing";
}

}  // namespace
