// The rider frame of the desktop benchmark, timed in the browser. The page
// (bench.html?native=US) plays the blocks of frames in batches so it stays
// responsive, then shows one line: the web's cost, bare Box2D's, and the web's
// cost over the native frame given in US microseconds.
#include <nlohmann/json.hpp>

#include <memory>

#include "DrivingLevel.h"
#include "app/AppComponents.h"
#include "app/AppOptions.h"
#include "platform/host/Host.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// The desktop benchmark's map and block count.
constexpr int kMap = 1;
constexpr long kBlocks = 300;
constexpr long kBlocksPerBatch = 5;

struct Run {
  bench::DrivingLevel level{kMap};
  physics::PhysicsWorld& world = level.w.engine.System<physics::PhysicsWorld>();
  bench::BareWorld bare{world};
  bench::FrameTally tally;
  long blocks = 0;
  double nativeUs = 0;
};

nlohmann::json Report(const Run& run) {
  nlohmann::json line;
  line["frames"] = run.tally.frames;
  line["frame_us"] = run.tally.FrameUs();
  line["bare_step_us"] = run.tally.BareStepUs();
  line["frame_over_bare"] = run.tally.FrameOverBare();
  line["allocs_per_frame"] = run.tally.AllocationsPerFrame();
  if (run.nativeUs > 0) {
    line["native_frame_us"] = run.nativeUs;
    line["web_over_native"] = run.tally.FrameUs() / run.nativeUs;
  }
  return line;
}

// The page's one option: the desktop's cost of the same frame, to compare with.
constexpr app::OptionEntry kOptions[] = {
    {"native", app::OptionValue::Number, "US", "the desktop frame's microseconds", 0, 1e9}};

}  // namespace

int main(int argc, char** argv) {
  RegisterAllComponents();
  auto run = std::make_shared<Run>();
  if (!run->level.error.empty()) {
    host::ShowResult(nlohmann::json{{"error", run->level.error}}.dump());
    return 1;
  }
  run->nativeUs = app::AppOptions::Parse(argc, argv, kOptions).GetNumber("native").value_or(0);
  host::RunFrames(
      [run] {
        for (long i = 0; i < kBlocksPerBatch && run->blocks < kBlocks; ++i, ++run->blocks) {
          if (run->level.Over()) run->level.Restart();
          run->tally.Measure(run->level, run->bare);
        }
        return run->blocks < kBlocks;
      },
      [run] { host::ShowResult(Report(*run).dump()); });
  return 0;
}
