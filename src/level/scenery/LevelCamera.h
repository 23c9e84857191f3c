#pragma once

#include "platform/content/Registered.h"

/// Sits beside the camera rig and keeps its view inside the current map:
/// from the left end to the right end of the map's ground and never below
/// its bottom (the sky above is open). Set again whenever a map is spawned.
/// It also keeps the rig's shake on the player's screen-shake setting.
class LevelCamera : public content::Registered<LevelCamera> {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit();
  void FollowShakeSetting();
};
