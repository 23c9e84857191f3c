#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "core/DataManager.h"
#include "core/SaveData.h"
#include "core/SourceDir.h"
#include "platform/store/SaveStore.h"

namespace {
namespace fs = std::filesystem;

/// A run of the game binary on a data folder of its own whose record has the
/// given switches, and the sounds its log names.
class SoundRun : public ::testing::Test {
 protected:
  SoundRun()
      : dir_(fs::path(::testing::TempDir()) /
             (std::string("sound_run_") +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  void Switches(bool sound, bool music) {
    store::SaveStore::Open(dir_);
    SaveData record;
    record.IsSound = sound;
    record.IsMusic = music;
    store::SaveStore::Current().SetRecord(DataManager::KEYDATA, record);
    store::SaveStore::CloseCurrent();
  }

  /// Runs headless with `args`; with `capture`, through SDL's disk driver
  /// into that file, on the real clock.
  void Run(const std::string& args, const std::string& capture = "") {
    if (!capture.empty()) {
      setenv("SDL_AUDIODRIVER", "disk", 1);
      setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    }
    gametest::GameRun run = gametest::RunGame("--headless --data-dir '" + dir_.string() + "' " +
                                                  args + (capture.empty() ? "" : " --play-sound"),
                                              "2>/dev/null");
    ASSERT_EQ(run.code, 0) << args << "\n" << run.output;
    // Only what this run added to the folder's log.
    std::ifstream log(dir_ / "game.log");
    log.seekg(static_cast<std::streamoff>(logRead_));
    static const std::regex sound(R"(\[debug\] sound: (\S+) channel=(effects|music))");
    std::smatch m;
    for (std::string line; std::getline(log, line);)
      if (std::regex_match(line, m, sound)) heard_[m[2]].push_back(m[1]);
    logRead_ = fs::file_size(dir_ / "game.log");
  }

  /// The sounds of one channel, each once.
  std::set<std::string> Distinct(const std::string& channel) {
    return {heard_[channel].begin(), heard_[channel].end()};
  }

  std::string WinScript() {
    fs::path script = dir_ / "win-level-1.json";
    std::ofstream(script)
        << R"([{"drive":")" << SourceDir()
        << R"(/assets/replays/map-1.json"},{"wait_for":["PanelWinLose/txtCoin",60]},)"
        << R"({"wait":2.5}])";
    return "--level 1 --script '" + script.string() + "'";
  }

  fs::path dir_;
  uintmax_t logRead_ = 0;
  std::map<std::string, std::vector<std::string>> heard_;
};

/// The capture's 16-bit samples (the mixer opens 44.1 kHz stereo).
std::vector<int16_t> Samples(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<int16_t> out(fs::file_size(file) / sizeof(int16_t));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * 2));
  return out;
}

/// Half-second stretches whose loudest sample stays under -50 dBFS, and the loudest sample.
struct Quiet {
  int silentStretches = 0;
  int stretches = 0;
  int peak = 0;
};
Quiet Measure(const std::vector<int16_t>& samples) {
  constexpr size_t kStretch = 44100;  // half a second of stereo
  Quiet q;
  for (size_t at = 0; at + kStretch <= samples.size(); at += kStretch) {
    int loudest = 0;
    for (size_t i = at; i < at + kStretch; ++i) loudest = std::max(loudest, std::abs(samples[i]));
    q.peak = std::max(q.peak, loudest);
    q.silentStretches += loudest < 104;
    ++q.stretches;
  }
  return q;
}

TEST_F(SoundRun, AWinningRunOfLevelOneWithMusicOffIsHeardThroughTheEffectsAlone) {
  Switches(true, false);
  fs::path capture = dir_ / "capture.raw";
  Run(WinScript(), capture.string());
  std::set<std::string> effects = Distinct("effects");
  EXPECT_GE(effects.size(), 6u) << ::testing::PrintToString(effects);
  for (const char* event : {"roll", "land", "hit_hard", "win", "star_1"})
    EXPECT_TRUE(effects.count(event)) << event;
  EXPECT_TRUE(heard_["music"].empty()) << "music is off";
  Quiet q = Measure(Samples(capture));
  // The wheel is heard from the first second to the finish, then the result
  // screen; only its leaps (the roll falls silent in the air: level 1 jumps
  // three spike pits) and the wait at the end are quiet.
  ASSERT_GT(q.stretches, 40);
  EXPECT_LE(q.silentStretches, q.stretches / 3) << "of " << q.stretches;
  EXPECT_LT(q.peak, 32767) << "the mix clipped";
}

TEST_F(SoundRun, TheSoundSwitchOffGivesSilenceEvenFromTheDevice) {
  Switches(false, false);
  fs::path capture = dir_ / "capture.raw";
  fs::path script = dir_ / "drive-4s.json";
  std::ofstream(script) << R"([{"drive":")" << SourceDir()
                        << R"(/assets/replays/map-1.json"},{"wait":4}])";
  Run("--level 1 --script '" + script.string() + "'", capture.string());
  EXPECT_TRUE(heard_.empty()) << ::testing::PrintToString(heard_);
  Quiet q = Measure(Samples(capture));
  ASSERT_GT(q.stretches, 4);
  EXPECT_EQ(q.peak, 0);
}

TEST_F(SoundRun, EachSwitchSilencesOnlyItsOwnChannelAndNoEffectGoesThroughTheMusic) {
  Switches(false, true);
  Run(WinScript());
  EXPECT_TRUE(heard_["effects"].empty()) << ::testing::PrintToString(heard_["effects"]);
  EXPECT_EQ(Distinct("music"), (std::set<std::string>{"music_home"}));

  heard_.clear();
  Switches(true, true);
  Run(WinScript());
  EXPECT_EQ(Distinct("music"), (std::set<std::string>{"music_home"})) << "only music on music";
  EXPECT_TRUE(Distinct("effects").count("win"));
}

TEST_F(SoundRun, TheSplashIsHeardAsTheLogoComesAndTheBarFillsUnlessSoundIsOff) {
  Run("--seconds 8");
  ASSERT_GE(heard_["effects"].size(), 5u);
  std::vector<std::string> splash(heard_["effects"].begin(), heard_["effects"].begin() + 5);
  EXPECT_EQ(splash, (std::vector<std::string>{"splash_logo", "bar_tick", "bar_tick", "bar_tick",
                                              "bar_full"}));
  heard_.clear();
  // The splash has no record of its own yet: it reads the stored switch.
  Switches(false, true);
  Run("--seconds 8");
  EXPECT_TRUE(heard_["effects"].empty()) << ::testing::PrintToString(heard_["effects"]);
}

}  // namespace
