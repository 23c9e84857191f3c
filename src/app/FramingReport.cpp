/*
 * Turns the rider's counted physics steps into game time and appends a framing sample whenever the
 * next due moment is reached.
 */
#include "app/FramingReport.h"

#include "app/FramingSample.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace app {

void FramingReport::FixedUpdate() {
  rider_.CountStep();
}

void FramingReport::LateUpdate() {
  double t = static_cast<double>(rider_.steps()) * engine::Time::FixedDeltaTime();
  // The small margin keeps rounding from delaying a due sample by a frame.
  if (t + 1e-6 < static_cast<double>(nextSample_) * kEvery) return;
  if (failed_) return;
  std::optional<FramingSample> s = FramingSample::Take(static_cast<double>(nextSample_) * kEvery);
  // `nextSample_` stays put, so the next frame tries again.
  if (!s) return;
  // A frame longer than a sample (a hitch) skips the moments it passed over.
  nextSample_ = static_cast<long>(t / kEvery + 1e-6) + 1;
  if (!out_) out_ = std::make_shared<std::ofstream>(path, std::ios::trunc);
  *out_ << s->ToJson().dump() << '\n';
  out_->flush();
  if (*out_) return;
  failed_ = true;
  engine::Log::Errorf("{}: the framing report could not be written", path);
}

}  // namespace app
