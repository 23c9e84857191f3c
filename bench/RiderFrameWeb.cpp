// The rider frame of the desktop benchmark, timed in the browser. The page
// (bench.html?native=US) plays the frames in batches so it stays responsive,
// then shows one line: the web's cost, bare Box2D's, and the web's cost over
// the native frame given in US microseconds.
#include <nlohmann/json.hpp>

#include <memory>

#include "DrivingLevel.h"
#include "app/AppComponents.h"
#include "app/AppOptions.h"
#include "platform/host/Host.h"

namespace {

constexpr long kFrames = 10000;
constexpr long kFramesPerBatch = 50;

struct Run {
  bench::DrivingLevel level;
  bench::FrameCost total;
  long frames = 0;
  double nativeUs = 0;
};

nlohmann::json Report(const Run& run) {
  double n = static_cast<double>(run.frames);
  double frameUs = 1e6 * run.total.frameSeconds / n;
  nlohmann::json line;
  line["frames"] = run.frames;
  line["frame_us"] = frameUs;
  line["bare_step_us"] = 1e6 * run.total.bareSeconds / n;
  line["frame_over_bare"] = run.total.frameSeconds / run.total.bareSeconds;
  line["allocs_per_frame"] = static_cast<double>(run.total.allocations) / n;
  if (run.nativeUs > 0) {
    line["native_frame_us"] = run.nativeUs;
    line["web_over_native"] = frameUs / run.nativeUs;
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAllComponents();
  auto run = std::make_shared<Run>();
  if (!run->level.error.empty()) {
    host::ShowResult(nlohmann::json{{"error", run->level.error}}.dump());
    return 1;
  }
  run->nativeUs = app::AppOptions::Parse(argc, argv).GetNumber("native").value_or(0);
  host::RunFrames(
      [run] {
        for (long i = 0; i < kFramesPerBatch && run->frames < kFrames; ++i, ++run->frames) {
          if (run->level.Crashed()) run->level.Restart();
          run->total += run->level.TimeFrame();
        }
        return run->frames < kFrames;
      },
      [run] { host::ShowResult(Report(*run).dump()); });
  return 0;
}
