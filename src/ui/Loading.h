#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace audio {
class AudioClip;
}
namespace engine {
struct AsyncOperation;
}
namespace ui {
class Image;
class RectTransform;
class SkeletonGraphic;
}  // namespace ui

/// The splash of the boot scene: loads the game scene in the background,
/// fills its bar and slides the wheel across it in six seconds of game time,
/// plays the logo's intro then its idle loop, looks for a ready app-open ad
/// every 0.7 s, and lets the game scene in when the bar is full. It stands
/// still while the no-connection notice is up.
class Loading : public content::Registered<Loading> {
 public:
  static void Describe(content::TypeBuilder<Loading>& t);
  static constexpr float kDuration = 6.0f;
  static constexpr float kCheckAoaEvery = 0.7f;
  /// The least time the splash shows, however long the page took to load.
  static constexpr float kShortest = 0.5f;
  /// The scene the splash leads to.
  static inline const char* kGameScene = "Game";

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Ref<ui::Image> fill;
  engine::Ref<ui::RectTransform> Wheel;
  engine::Ref<ui::RectTransform> start;
  engine::Ref<ui::RectTransform> end;
  engine::Ref<ui::SkeletonGraphic> skeletonGraphic;
  engine::ObjectRef panelNoInternet;
  /// The logo's arrival, a tick at each quarter of the bar, and the bar full.
  const audio::AudioClip* sfxLogo = nullptr;
  const audio::AudioClip* sfxBarTick = nullptr;
  const audio::AudioClip* sfxBarFull = nullptr;
  /// Seconds a loading bar already stood before the game started (the
  /// page's, while its files arrived): the bar and the wheel go on from
  /// that share of the six seconds, and fill the rest in what is left.
  float shownBefore = 0;

 private:
  void OnBarFull();
  void PlayIdleWhenIntroEnds();
  void CheckAoa();
  void TickBar();
  /// The share of the bar the splash starts from, and the seconds it fills the rest in.
  float StartShare() const;
  float Remaining() const;

  tween::TweenPtr tfill;
  tween::TweenPtr twheel;
  float timeCheckAoa = kCheckAoaEvery;
  bool aoaShowed = false;
  bool introPlaying = false;
  int barTicks_ = 0;
  std::shared_ptr<engine::AsyncOperation> operation_;
};
