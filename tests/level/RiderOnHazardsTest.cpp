/*
 * Plays short rides with the game's own level flow and rider templates on small test maps, with
 * the right key as the only input. RiderRun loads the templates, spawns map and rider and starts
 * play; each test then drives until a condition holds or time runs out, and inspects the rider and
 * the hazard. The managers are reached through their static Instance pointers, which makes the
 * order of the setup matter.
 */
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "core/MapController.h"
#include "core/SourceDir.h"
#include "level/ShippedAssets.h"
#include "level/hazards/Drone.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TiledMapLoader.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/SaveStore.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterHead.h"
#include "rider/CharacterManager.h"
#include "rider/RockHead.h"

namespace {
using gametest::kAssets;

/// The real game on a small map: the level flow and rider templates of the
/// assets, one hazard template from the map, and a rider holding right.
struct RiderRun {
  enginetest::VirtualEngine w;
  content::TemplateLibrary library{kAssets};

  explicit RiderRun(const std::string& mapFile) {
    // The store is opened in memory before DataManager is created, and the destructor closes it,
    // so each run has a store of its own.
    store::SaveStore::OpenInMemory();
    audio::AudioSystem::Of(w.engine).SetClipFolder(kAssets + "/audio");
    w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    engine::GameObject* host = w.engine.CreateObject("SoundManager");
    auto* sounds = host->AddComponent<SoundManager>();
    for (int i = 0; i < 4; ++i)
      sounds->sfx_Pool.push_back(host->CreateChild("sfx")->AddComponent<audio::AudioSource>());
    content::LoadReport report(mapFile);
    std::string problem;
    auto flow = library.Get("templates/LevelFlow.json", report, problem);
    std::shared_ptr<const engine::GameObject> map = content::TiledMapLoader::Load(
        SourceDir() + "/tests/level/maps/" + mapFile, library, report);
    EXPECT_TRUE(flow && map && report.ok()) << problem << ::testing::PrintToString(report.errors());
    // A failed expectation does not leave the constructor, so this return keeps a null template
    // from being instantiated or spawned.
    if (!flow || !map) return;
    // The flow brings the MapController, so it has to be instantiated before the Instance pointers
    // below are used.
    w.engine.Instantiate(*flow);
    // Replaces the flow's own map list with the single test map, which makes index 0 the map under
    // test.
    MapController::Instance->maps = {content::DeferredTemplate(mapFile, map)};
    MapController::Instance->SpawnMap(0);
    CharacterManager::Instance->SpawnCharacter();
    GamePlay::Instance->PlayNow();
  }
  ~RiderRun() { store::SaveStore::CloseCurrent(); }

  ChacracterBase* rider() const { return CharacterManager::Instance->CZCharacter(); }
  /// Holds right until the rider is dead or `seconds` pass.
  void DriveUntilDead(double seconds) {
    DriveUntil(seconds, [this] { return rider() && rider()->IsDie(); });
  }
  /// Holds right until `done` or `seconds` pass.
  template <class F>
  void DriveUntil(double seconds, F done) {
    // The key is never released here, so right stays held during whatever a test runs afterwards.
    w.engine.input().SetKey(engine::Key::Right, true);
    // Sixty frames make a second, so 4 seconds allow at most 240 frames. The condition is asked
    // before each frame: if it already holds, no frame runs. Running out of time is not reported,
    // so callers check the condition again themselves.
    for (int i = 0; i < seconds * 60 && !done(); ++i) w.Frame();
  }
};

TEST(RiderOnHazards, RidingIntoSpikesKillsThroughTheFirstMortalPartAndPinsIt) {
  RiderRun run("spikes_ahead.tmj");
  run.DriveUntilDead(4);
  ASSERT_TRUE(run.rider() && run.rider()->IsDie());
  int pinned = 0;
  std::vector<physics::Rigidbody2D*> bodies;
  run.rider()->gameObject().GetComponentsInChildren(bodies);
  for (physics::Rigidbody2D* rb : bodies) {
    // A static body is the sign of a pinned part; parts that still move freely are passed over.
    if (rb->bodyType() != physics::RigidbodyType2D::Static) continue;
    ++pinned;
    // Each pinned part must carry CharaterDie, so a part that cannot kill, if it touches the
    // spikes, must not be the one held.
    EXPECT_NE(rb->gameObject().GetComponent<CharaterDie>(), nullptr) << rb->name();
  }
  EXPECT_GE(pinned, 1);
  EXPECT_FALSE(run.rider()->head->IsBreaked) << "killed on the spikes, not by a blow";
}

TEST(RiderOnHazards, ADroneTouchedOnTheWayBlowsTheHeadOffTwoRealSecondsLater) {
  RiderRun run("drone_ahead.tmj");
  auto* drone = run.w.engine.FindObjectOfType<Drone>();
  ASSERT_NE(drone, nullptr);
  // A set tExplodes marks the touch, so driving stops in the frame in which the countdown has
  // begun.
  run.DriveUntil(4, [drone] { return static_cast<bool>(drone->tExplodes); });
  ASSERT_TRUE(drone->tExplodes);
  EXPECT_EQ(drone->Target.get(), &run.rider()->characterHead->gameObject());
  engine::Time::SetTimeScale(0.0f);  // even paused
  // The two runs bracket the explosion: 1.9 s is just short of two seconds, and 1.9 + 0.2 = 2.1 s
  // is just past them.
  run.w.Run(1.9);
  EXPECT_FALSE(run.rider()->IsDie()) << "the touch alone kills nothing";
  run.w.Run(0.2);
  EXPECT_TRUE(run.rider()->head->IsBreaked);
  EXPECT_TRUE(run.rider()->IsDie());
}

}  // namespace
