#pragma once

#include <vector>

#include "platform/content/Registered.h"

class b2Body;

/// Sits beside the camera rig and keeps its view inside the current map:
/// from the left end to the right end of the map's ground and never below
/// its bottom (the sky above is open). Set again whenever a map is spawned.
/// It also keeps the rig's shake on the player's screen-shake setting, and
/// tells the rig, before it frames each frame, where the current rider and
/// the road under and ahead of it are. Put it before the rig on its object.
class LevelCamera : public content::Registered<LevelCamera> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Fit();
  void FollowShakeSetting();
  std::vector<const b2Body*> scratch_;
};
