#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "app/ActiveRider.h"
#include "platform/engine/Component.h"

namespace app {

/// Writes what the player sees of the run (`FramingSample`) every quarter
/// second of the rider's game time, one JSON line each, to `path`.
class FramingReport : public engine::ComponentOf<FramingReport> {
 public:
  static constexpr double kEvery = 0.25;

  std::string path;

  void FixedUpdate() override;
  /// After the camera has framed the frame.
  void LateUpdate() override;

 private:
  ActiveRider rider_;
  long nextSample_ = 0;
  bool failed_ = false;
  // Shared: a component is copyable, a file is not.
  std::shared_ptr<std::ofstream> out_;
};

}  // namespace app
