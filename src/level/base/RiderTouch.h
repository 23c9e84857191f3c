#pragma once

namespace engine {
class GameObject;
}
class ChacterBody;
class CharaterDie;
class CharacterHead;

/// How a hazard recognises the rider: every test looks at the touched object
/// itself, never at its parents or children.
struct RiderTouch {
  /// Any body part (head, arm, leg, stomach), or null.
  static ChacterBody* BodyPart(const engine::GameObject& o);
  /// A part a hazard can kill through (head, leg, stomach; not an arm), or null.
  static CharaterDie* MortalPart(const engine::GameObject& o);
  static CharacterHead* Head(const engine::GameObject& o);
  static bool HasJumpMarker(const engine::GameObject& o);
  /// What bombs and knock-back zones push: the jump marker, the head or a body part.
  static bool IsPushable(const engine::GameObject& o);
};
