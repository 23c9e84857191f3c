/*
 * Plays the shipped solution of map 1 through the game's level flow and follows the won run from
 * there: held by the recorder, kept as a best run file, watched from the result screen, ridden
 * against as a ghost, and replayed by a separate headless process. The run's hash ties these
 * stages together, since equal hashes show that the world ended up the same. Much of the state
 * sits in singletons and statics such as UIManager, GamePlay and PanelWinLose::IsShow, so the
 * ghost test ends its first game before it builds the second.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

#include "GameLevel.h"
#include "GameProcess.h"
#include "Mutations.h"
#include "app/BestRun.h"
#include "app/GhostRider.h"
#include "app/LevelOutcome.h"
#include "app/ReplayPlayer.h"
#include "app/RunRecorder.h"
#include "core/BestTimes.h"
#include "core/GamePlay.h"
#include "core/SaveKeys.h"
#include "level/goals/FinishPos.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/TempDir.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Control.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelWatch.h"
#include "ui/PanelWinLose.h"
#include "ui/UIManager.h"

namespace {

app::Replay SolutionReplay(int map) {
  std::string error;
  auto r = app::Replay::Load(SourceDir() + "/assets/replays/map-" + std::to_string(map) + ".json",
                             error);
  // A failed load is reported here and an empty replay returned, so the caller goes on and the
  // load error comes first in the output.
  EXPECT_TRUE(r) << error;
  return r.value_or(app::Replay{});
}

// The game's level flow with the run recorder of the game scene, keeping
// best runs under `dir`, and a driver playing `drive` in every run.
struct RecordedGame {
  // Declared first because members are initialised in this order and both pointers below are made
  // with its engine.
  apptest::GameLevel level;
  app::RunRecorder* recorder;
  engine::GameObject* driver;

  RecordedGame(const std::filesystem::path& dir, const app::Replay& drive)
      : recorder(app::RunRecorder::AddTo(level.w.engine, dir.string())),
        driver(level.w.engine.CreateObject("Driver")) {
    driver->AddComponent<app::ReplayPlayer>()->replay = drive;
  }
  // Frames of one physics step until `done`; false when it never came.
  bool StepUntil(const std::function<bool()>& done, int most = 6000) {
    // `done` is asked before each step, so a condition that already holds costs no game time. It
    // is asked once more after the last step, which makes 6001 looks for 6000 steps.
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      level.Steps(1);
    }
    return done();
  }
  // Game time stands still while a result screen is up, and that flag
  // outlives the screens.
  ~RecordedGame() { PanelWinLose::IsShow = false; }
  bool Watching() const { return GamePlay::Instance->IsWatching; }
};

// The recorder is handed the data folder and keeps its files in `runs` below it. The map is fixed
// at 1, the one these tests play.
std::string KeptFile(const std::filesystem::path& dataDir) {
  return app::BestRun::PathOf((dataDir / "runs").string(), 1);
}

bool HasPhysics(const engine::GameObject& o) {
  std::vector<physics::Rigidbody2D*> bodies;
  std::vector<physics::Collider2D*> colliders;
  o.GetComponentsInChildren(bodies, true);
  o.GetComponentsInChildren(colliders, true);
  return !bodies.empty() || !colliders.empty();
}

TEST(RunRecording, AWonRunIsKeptAsTheBestAndWatchingItAgainChangesNothingSaved) {
  storetest::TempDir dir;
  RecordedGame game(dir.path(), SolutionReplay(1));
  game.level.Start(1);
  ASSERT_TRUE(game.StepUntil([] { return PanelWinLose::IsShow; })) << "the shipped solution wins";
  ASSERT_TRUE(game.recorder->lastRun());
  // A copy, because the end of the test compares it with what lastRun holds after the watch.
  const app::Replay recorded = *game.recorder->lastRun();
  EXPECT_EQ(recorded.level, 1);
  ASSERT_TRUE(recorded.hash);
  std::optional<double> best = BestTimes::Of(1);
  ASSERT_TRUE(best);
  PanelWinLose& result = UIManager::Instance->Get<PanelWinLose>();
  EXPECT_EQ(result.txtTime->text, "用时 19.14 秒") << "the solution's time, shown on a first win";
  EXPECT_EQ(result.txtBest->text, "最佳 19.14 秒");
  EXPECT_TRUE(result.goNewBest->activeSelf()) << "marked beside the time";
  std::string error;
  std::optional<app::BestRun> kept = app::BestRun::Load(KeptFile(dir.path()), error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->replay.ToJson(), recorded.ToJson());
  EXPECT_FALSE(kept->ghost.frames.empty());

  // The driver plays in every run and would press keys during the watch too. With it gone,
  // reaching the finish shows that the watched run brings its own keys.
  game.level.w.engine.Destroy(game.driver);
  store::SaveStore& save = store::SaveStore::Current();
  // Taken before the watch and compared after it. The save data in memory and the stored record
  // are both kept, since a stray change might reach only one of them.
  const SaveData before = DataManager::Instance->SaveData;
  const auto storedBefore = save.GetRecord(SaveKeys::KEY_DATA_101);
  const std::string bestFile = gametest::FileText(KeptFile(dir.path()));
  const int32_t shows = PanelWinLose::CountShow();
  const std::string coins = result.txtCoin->text;
  int started = 0;
  int finishes = 0;
  // The address of each counter is the key it is subscribed under, and the same address takes it
  // off again below. The handlers write to locals, so they must not outlive the test.
  GamePlay::LevelStarted.Subscribe(&started, [&](int) { ++started; });
  FinishPos::ActionWin.Subscribe(&finishes, [&] { ++finishes; });

  result.WatchOnClick();
  game.level.Steps(5);
  EXPECT_TRUE(game.Watching());
  EXPECT_FALSE(PanelWinLose::IsShow) << "game time runs while watching";
  EXPECT_TRUE(UIManager::Instance->Get<PanelWatch>().IsShowing);
  PanelGamePlay& play = UIManager::Instance->Get<PanelGamePlay>();
  EXPECT_FALSE(play.gameControl->gameObject().activeSelf()) << "the controls are hidden";
  EXPECT_FALSE(play.btnPause->gameObject().activeSelf());
  // StepUntil returns at once if nothing is being watched, so this wait means something only
  // because the watch was seen under way above.
  ASSERT_TRUE(game.StepUntil([&] { return !game.Watching(); }));

  GamePlay::LevelStarted.Unsubscribe(&started);
  FinishPos::ActionWin.Unsubscribe(&finishes);
  EXPECT_EQ(finishes, 1) << "the watched run plays to the finish";
  EXPECT_EQ(started, 0) << "no level start is logged";
  EXPECT_TRUE(PanelWinLose::IsShow) << "the result screen is back";
  EXPECT_EQ(result.txtCoin->text, coins);
  EXPECT_EQ(result.txtTime->text, "用时 19.14 秒");
  EXPECT_TRUE(result.goNewBest->activeSelf());
  EXPECT_EQ(DataManager::Instance->SaveData, before);
  EXPECT_EQ(save.GetRecord(SaveKeys::KEY_DATA_101), storedBefore);
  EXPECT_EQ(BestTimes::Of(1), best) << "a watched win is no new best";
  EXPECT_EQ(gametest::FileText(KeptFile(dir.path())), bestFile);
  EXPECT_EQ(PanelWinLose::CountShow(), shows);
  game.level.Steps(5);
  EXPECT_FALSE(UIManager::Instance->Get<PanelWatch>().IsShowing);
  EXPECT_EQ(*game.recorder->lastRun()->hash, *recorded.hash) << "the watch is not recorded";
}

TEST(RunRecording, TheBestRunReplaysToItsHashWithItsGhostAlongThatHasNoBody) {
  storetest::TempDir dir;
  app::Replay recorded;
  {
    // This game is gone before the next is built. What carries over is the recording copied out of
    // it and the best run file in `dir`.
    RecordedGame first(dir.path(), SolutionReplay(1));
    first.level.Start(1);
    ASSERT_TRUE(first.StepUntil([&] { return first.recorder->lastRun().has_value(); }));
    recorded = *first.recorder->lastRun();
  }
  std::string error;
  std::optional<app::BestRun> kept = app::BestRun::Load(KeptFile(dir.path()), error);
  ASSERT_TRUE(kept) << error;

  // A fresh game that knows the best time rides with the ghost of that run.
  RecordedGame again(dir.path(), recorded);
  // The time need not be that of the kept run: 99 is far from its 19.14 seconds, and the ghost
  // must still appear.
  BestTimes::Offer(1, 99.0);
  auto* outcome = again.driver->AddComponent<app::LevelOutcome>();
  outcome->level = 1;
  again.level.Start(1);
  again.level.Steps(150);
  app::GhostRider* ghost = again.recorder->ghost();
  ASSERT_NE(ghost, nullptr);
  // A body or collider on the ghost could push the rider, and the run would then miss the hash
  // expected at the end.
  EXPECT_FALSE(HasPhysics(ghost->gameObject()));
  EXPECT_EQ(ghost->run().ToJson(), kept->ghost.ToJson());
  app::GhostRun::Frame poses;
  // The ghost is asked for its own step and held against the pose kept for that step, so the check
  // does not depend on where exactly 150 steps have brought it. Pose 0 is the one for the ghost
  // object itself.
  ASSERT_TRUE(kept->ghost.PosesAt(ghost->step(), poses));
  EXPECT_NEAR(ghost->transform().position().x, poses[0].position.x, 1e-3);
  EXPECT_NEAR(ghost->transform().position().y, poses[0].position.y, 1e-3);
  ASSERT_TRUE(again.StepUntil([&] { return outcome->Done(); }));
  nlohmann::json line = nlohmann::json::object();
  outcome->Report(line);
  EXPECT_EQ(line["result"], "win");
  EXPECT_EQ(line["hash"], *recorded.hash) << "the ghost leaves the world as it was";

  // The settings switch sends the ghost away.
  store::SaveStore::Current().Set(SaveKeys::GhostOn, false);
  UIManager::Instance->Hide<PanelWinLose>();
  // The result is up by now and holds game time until it has closed.
  ASSERT_TRUE(again.StepUntil([] { return !PanelWinLose::IsShow; }));
  GamePlay::Instance->RePlayLevel();
  again.level.Steps(20);
  // The recorder is asked anew, as the object behind the earlier `ghost` pointer may be gone by
  // now.
  EXPECT_EQ(again.recorder->ghost(), nullptr);
}

// From a fresh data folder: win level 1, watch it to the finish and back,
// then the kept best run wins headless with its hash.
TEST(RunRecording, AScriptWinsWatchesAndTheKeptRunWinsHeadless) {
  storetest::TempDir dir;
  std::string data = "--data-dir '" + dir.path().string() + "'";
  std::string script = gametest::FileText(SourceDir() + "/tests/app/scripts/watch-best-run.json");
  std::filesystem::path file = dir.path() / "watch.json";
  // The script names its replays relative to the source folder. Full paths let the game find them
  // whatever folder it runs in.
  std::ofstream(file) << std::regex_replace(script, std::regex("assets/replays/"),
                                            SourceDir() + "/assets/replays/");
  gametest::GameRun run =
      gametest::RunGame("--headless --level 1 " + data + " --script '" + file.string() + "'");
  EXPECT_EQ(run.code, 0) << run.output;
  std::string best = KeptFile(dir.path());
  std::string error;
  std::optional<app::BestRun> kept = app::BestRun::Load(best, error);
  ASSERT_TRUE(kept) << error << "\n" << run.output;
  EXPECT_TRUE(kept->replay.hash) << "a run on the virtual clock is checked by its hash";
  // Played as a shared run is, against the player's best: its own ghost.
  gametest::GameRun replayed =
      gametest::RunGame("--headless --seconds 60 " + data + " --replay '" + best + "' --ghost");
  EXPECT_EQ(replayed.code, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("[debug] ghost: the best run of map 1 rides along"),
            std::string::npos)
      << replayed.output;
  // The result is the last line, after any debug output. Trailing newlines are cut, then the text
  // after the last remaining one is taken: "a\nb\n\n" becomes "a\nb" and gives "b". If there is a
  // single line, rfind finds nothing, adding 1 wraps round to 0, and the whole text is used.
  std::string out = replayed.output.substr(0, replayed.output.find_last_not_of('\n') + 1);
  std::string line = out.substr(out.rfind('\n') + 1);
  EXPECT_EQ(nlohmann::json::parse(line)["result"], "win") << replayed.output;
}

}  // namespace
