#pragma once

/// A body part that can show blood (head, arms, legs, stomach).
class ChacterBody {
 public:
  virtual ~ChacterBody() = default;
  virtual void PlayFxBlood() = 0;
};
