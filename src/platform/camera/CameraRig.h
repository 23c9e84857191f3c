#pragma once

#include <optional>
#include <vector>

#include "platform/camera/CameraFraming.h"
#include "platform/camera/CameraTarget.h"
#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/render/Drawable.h"
#include "platform/render/WorldView.h"

namespace camera {

/// The game camera: follows its targets after every frame's updates, shakes
/// by authored preset, and sets the renderer's world view before anything in
/// the world is drawn. With `leadSeconds` set it frames its first target for
/// play (see `CameraFraming`); with bounds set the view never leaves them.
/// The enabled rig is reachable as `CameraRig::Main()`.
class CameraRig : public content::Registered<CameraRig>, public render::Drawable {
 public:
  static void Describe(content::TypeBuilder<CameraRig>& t);

  CameraRig();
  CameraRig(const CameraRig& other);

  /// The rig that is drawing, or null.
  static CameraRig* Main();

  /// Follows `target` too, weighted per axis by the influences, fading in
  /// over `blendTime` seconds, aimed at `offset` from it.
  void AddTarget(engine::Transform* target, float horizontalInfluence, float verticalInfluence,
                 float blendTime = 0.0f, engine::Vec2 offset = {});
  /// Stops following `target`.
  void RemoveTarget(engine::Transform* target);
  /// Makes the first target follow `target` instead, keeping its settings.
  void SetFirstTarget(engine::Transform* target);
  const std::vector<CameraTarget>& targets() const { return targets_; }

  /// Starts shake preset `index` (0 is the game's); an unknown index, or
  /// shake switched off, does nothing.
  void Shake(int index);
  /// Off stops a shake under way at once and ignores every later one.
  void SetShakeEnabled(bool on);
  bool shakeEnabled() const { return shakeEnabled_; }
  bool isShaking() const { return shakeTime_ < shakeLength_; }
  std::vector<ShakePreset>& shakePresets() { return presets_; }

  /// Where the camera looks, without shake.
  engine::Vec2 position() const { return position_; }
  void SetPosition(engine::Vec2 p) { position_ = p; }
  /// Where it looks this frame, shake included.
  engine::Vec2 viewCenter() const { return position_ + shakeOffset_; }
  /// The scale this frame: the authored one, or less while framing zooms out.
  float pixelsPerUnit() const { return zoom_; }
  void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = zoom_ = ppu; }
  /// Turns play framing on (seconds of travel shown ahead) or off (0).
  void SetLeadSeconds(float seconds) { leadSeconds_ = seconds; }
  /// What framing fits around the subject this frame: its extent and the
  /// road under and ahead of it (world units; nothing: unknown).
  void SetSubjectExtent(std::optional<engine::WorldBox> body,
                        std::optional<engine::WorldBox> road) {
    body_ = body;
    road_ = road;
  }
  /// Canvas pixels covered at the top and the bottom of the screen (buttons,
  /// controls, a banner): framing keeps the subject between them.
  void SetCovered(float top, float bottom) {
    coveredTop_ = top;
    coveredBottom_ = bottom;
  }
  /// Keeps the view inside `b` (nothing: anywhere).
  void SetBounds(std::optional<ViewBounds> b) { bounds_ = b; }
  const std::optional<ViewBounds>& bounds() const { return bounds_; }
  /// The mapping from world units to canvas pixels for this frame.
  render::WorldView view() const;
  engine::Vec2 WorldToScreen(engine::Vec2 world) const { return view().ToScreen(world); }
  engine::Vec2 ScreenToWorld(engine::Vec2 screen) const { return view().ToWorld(screen); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override;

 private:
  void Follow(float dt);
  engine::Vec2 Frame(float dt, engine::Vec2 goal);
  void UpdateShake(float dt);

  std::vector<CameraTarget> targets_;
  std::vector<ShakePreset> presets_;
  engine::Vec2 position_;
  float pixelsPerUnit_ = 30.0f;
  float zoom_ = 30.0f;
  float leadSeconds_ = 0.0f;
  float minPixelsPerUnit_ = 5.5f;
  float minSubjectShare_ = 0.0f;
  float easeTime_ = 0.35f;
  CameraFraming framing_;
  std::optional<engine::WorldBox> body_;
  std::optional<engine::WorldBox> road_;
  float coveredTop_ = 0.0f;
  float coveredBottom_ = 0.0f;
  std::optional<ViewBounds> bounds_;
  // Seconds for the camera to close most of the gap to its targets; 0 snaps.
  float smoothTime_ = 0.0f;
  float shakeTime_ = 0.0f;
  float shakeLength_ = 0.0f;
  int shakePreset_ = -1;
  bool shakeEnabled_ = true;
  engine::Vec2 shakeOffset_;
};

}  // namespace camera
