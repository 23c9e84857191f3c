/*
 * Turns the first trigger contact into a claim: the value is added to the run's bonus at once,
 * while the spin, the rise and the label run side by side as tweens. The end of the icon's rise
 * deactivates the whole object.
 */
#include "level/goals/CoinBounsItem.h"

#include <cmath>
#include <memory>

#include "audio/SoundManager.h"
#include "core/GamePlay.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Tweens.h"

void CoinBounsItem::Describe(content::TypeBuilder<CoinBounsItem>& t) {
  t.Field("icon", &CoinBounsItem::icon, content::Required)
      .Field("textValue", &CoinBounsItem::textValue, content::Required)
      .Field("collider2Ds", &CoinBounsItem::collider2Ds)
      .Field("clipAddCoin", &CoinBounsItem::clipAddCoin)
      .Field("box", &CoinBounsItem::box, content::Required)
      .Field("Value", &CoinBounsItem::Value)
      .Field("IsClaimed", &CoinBounsItem::IsClaimed);
}

void CoinBounsItem::Awake() {
  auto& world = physics::PhysicsWorld::Of(gameObject());
  for (physics::Collider2D* c : collider2Ds) world.IgnoreCollision(*box, *c);
}

void CoinBounsItem::OnTriggerEnter2D(physics::Collider2D&) {
  if (IsClaimed) return;
  // Set before the effects start, because the coin stays active for another half second and a
  // second contact in that time would credit it again.
  IsClaimed = true;
  Claim();
}

void CoinBounsItem::Claim() {
  float y0 = icon->localPosition().y;
  Spin();
  // The label appears at 0.2 s and fades in over 0.3 s, so it reaches full strength at 0.5 s, just
  // as the rise ends.
  tween::DelayedCall(*this, 0.2f, [this] { ShowLabel(); });
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(clipAddCoin, false);
  GamePlay::Instance->CoinBouns += Value;
  engine::Vec2 iconAt = icon->localPosition();
  tween::DOLocalMove(*icon, {iconAt.x, y0 + 3.0f}, 0.5f)->OnComplete([this] {
    gameObject().SetActive(false);
  });
  engine::Transform& label = textValue->transform();
  // Measured from the icon's starting height, not the label's own, so the label ends one unit
  // above the coin.
  tween::DOLocalMove(label, {label.localPosition().x, y0 + 4.0f}, 0.5f);
}

// A full turn about the vertical axis, seen side-on: the picture narrows to
// its edge and widens again, mirrored halfway.
void CoinBounsItem::Spin() {
  engine::Transform* t = icon;
  // Taken once, so each step scales the original width and not an already narrowed one: zero at 90
  // degrees, fully mirrored at 180, almost full again at 359.
  float width = t->localScale().x;
  // Shared by both lambdas, which outlive this function.
  auto angle = std::make_shared<float>(0.0f);
  tween::To([angle] { return *angle; },
            [t, width, angle](float degrees) {
              *angle = degrees;
              engine::Vec2 s = t->localScale();
              t->SetLocalScale({width * std::cos(degrees * engine::kDegToRad), s.y});
            },
            359.0f, 0.5f)
      ->SetTarget(t);
}

void CoinBounsItem::ShowLabel() {
  textValue->gameObject().SetActive(true);
  textValue->alpha = 0.0f;
  tween::DOFade(textValue->alpha, 1.0f, 0.3f, textValue);
}
