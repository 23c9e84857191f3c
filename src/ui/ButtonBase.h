#pragma once

#include <string>
#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Action.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"
#include "ui/ButtonType.h"

namespace audio {
class AudioClip;
}

/// The pressable button of every screen: shrinks while held, clicks with a
/// sound and a light vibration, and runs its listeners on click (or on press
/// with `IsExecuteOnPointerDown`). Needs a raycast graphic on its element or
/// below it to be hit.
class ButtonBase : public content::Registered<ButtonBase>, public ui::PointerHandler {
 public:
  static void Describe(content::TypeBuilder<ButtonBase>& t);

  bool IsExecuteOnPointerDown = false;
  ButtonType buttonType = ButtonType::Normal;
  /// The click sound; the sound manager's normal click when empty.
  const audio::AudioClip* btnClip = nullptr;
  /// Dimmed by `SetState(false)`; when empty, every image (label) of the button.
  std::vector<engine::Ref<ui::Image>> images;
  std::vector<engine::Ref<ui::Text>> textInBtn;
  /// False: presses neither shrink, click, sound nor vibrate.
  bool interactable = true;
  /// What a tap on the dimmed button tells the player (empty: nothing).
  std::string whyDimmed;
  /// A tap on a dimmed button that has a reason to give.
  static inline engine::Event<const ButtonBase*> DimmedTapped;
  ui::ListenerList onClick;

  ButtonBase() = default;
  /// A copy (a button cloned from a template) starts idle, with no tween of its own yet.
  ButtonBase(const ButtonBase& other);

  /// Adds or removes a click listener; what screens use.
  void AddEvent(ui::Action action) { onClick.Add(std::move(action)); }
  void RemoveEvent(const ui::Action& action) { onClick.Remove(action); }
  /// Adds `action` once: first removes every listener (`resetAll`) or `action` itself.
  void AddListener(ui::Action action, bool resetAll);

  /// Full or half alpha on `images` and `textInBtn`, and `interactable` = `enable`.
  virtual void SetState(bool enable);
  /// The same, and when dimmed a tap says `whyNot`.
  void SetState(bool enable, std::string whyNot);
  /// The colour of the image on the button's own element, if any.
  virtual void SetColor(ui::Color color);
  virtual void InvokeOnClick();
  /// Tweens the uniform scale to `scale` in `time` scaled seconds.
  void DoScale(float scale, float time);
  /// A little bounce: to 1.1 in 0.3 s, then back to 1 in 0.1 s.
  void DoScaleToOrigin();
  void PlaySound();
  void PlayVibrate();

  bool IsPointerDown() const { return pointerDown; }
  const tween::TweenPtr& scaleTween() const { return TweenScale; }

  void Start() override;
  void OnPointerDown(const ui::PointerEventData& e) override;
  void OnPointerUp(const ui::PointerEventData& e) override;
  void OnPointerClick(const ui::PointerEventData& e) override;

 protected:
  /// The press animation, one step per frame, paced by the physics step.
  virtual engine::Routine StartClick();

  float clickScale = 0.95f;
  float ZoomOutTime = 0.1f;
  engine::Vec2 originScale{1, 1};

 private:
  /// Sets the alpha of the graphics `given` names, or of every one of type G
  /// below the button.
  template <class G>
  void SetAlpha(const std::vector<engine::Ref<G>>& given, float alpha) const;

  bool pointerDown = false;
  tween::TweenPtr TweenScale;
};
