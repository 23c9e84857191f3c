/*
 * Decides when the rider is dead and runs what follows. CheckDie reads the broken flags of the
 * parts, and Die starts a routine that stops play, waits, and raises LoseScreenDue. The
 * cancellation source made for that wait is shared with CancelShowWinLosePanel, which OnDestroy
 * also calls, so a rider removed during the wait opens no result screen.
 */
#include "rider/ChacracterBase.h"

#include "audio/SoundManager.h"
#include "core/EnumNames.h"
#include "core/GamePlay.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/CharacterHead.h"
#include "rider/Movement.h"
#include "rider/RockArm.h"
#include "rider/RockHead.h"
#include "rider/RockLeg.h"

void ChacracterBase::Describe(content::TypeBuilder<ChacracterBase>& t) {
  t.Field("CharacterType", &ChacracterBase::CharacterType)
      .Field("WheelType", &ChacracterBase::WheelType)
      .Field("SkeletonAnimation", &ChacracterBase::SkeletonAnimation)
      .Field("ForcusPoint", &ChacracterBase::ForcusPoint)
      .Field("movement", &ChacracterBase::movement)
      .Field("characterHead", &ChacracterBase::characterHead)
      .Field("armLeft", &ChacracterBase::armLeft)
      .Field("armRight", &ChacracterBase::armRight)
      .Field("legLeft", &ChacracterBase::legLeft)
      .Field("legRight", &ChacracterBase::legRight)
      .Field("head", &ChacracterBase::head)
      .Field("rbBody", &ChacracterBase::rbBody)
      .Field("allRigidbody", &ChacracterBase::allRigidbody);
}

void ChacracterBase::CheckDie() {
  bool headOff = head && head->IsBreaked;
  // A limb that is not set counts as still on, so a rider lacking one can die here only through
  // its head.
  auto off = [](const auto* limb) { return limb && limb->IsBreaked; };
  bool limbsOff = off(armLeft) && off(armRight) && off(legLeft) && off(legRight);
  if (headOff || limbsOff) Die();
}

void ChacracterBase::Die() {
  engine::Routines::Run(DieRoutine(), "ChacracterBase.Die");
}

engine::Routine ChacracterBase::DieRoutine() {
  // Further calls end here, so a limb lost after the head neither restarts the wait nor moves
  // diedAtX.
  if (isDie) co_return;
  isDie = true;
  if (movement && movement->wheel) diedAtX = movement->wheel->position().x;
  // The routine holds its own share of the source, so the check after the wait still works once
  // the rider and its member are gone.
  auto source = std::make_shared<engine::CancellationSource>();
  _cancellationTokenSource = source;
  // The rider may be removed during the wait; touch it afterwards only if it lives.
  engine::ObjectRef self(&gameObject());
  if (rbBody) rbBody->SetGravityScale(kDeadGravityScale);
  if (GamePlay::Instance) GamePlay::Instance->IsPlaying = false;
  if (SoundManager::Instance) SoundManager::Instance->PlayVibrate();
  bool reached = co_await engine::WorkerDelay(kShowResultDelayMs, source->Token());
  if (reached && !source->IsCancellationRequested()) ShowWinLosePanel();
  // `self` comes first because the member must not be read on a removed rider.
  if (self && _cancellationTokenSource == source) _cancellationTokenSource.reset();
}

void ChacracterBase::ShowWinLosePanel() {
  LoseScreenDue.Raise();
}

void ChacracterBase::CancelShowWinLosePanel() {
  if (_cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested())
    _cancellationTokenSource->Cancel();
}

void ChacracterBase::SetWheel(::WheelType t) {
  WheelType = t;
  if (!SkeletonAnimation) return;
  // Set before Initialize, which builds the skeleton with this skin.
  SkeletonAnimation->initialSkinName = std::string(WheelTypeName(t));
  SkeletonAnimation->Initialize();
}

void ChacracterBase::OnDestroy() {
  CancelShowWinLosePanel();
}
