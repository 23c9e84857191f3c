/*
 * Binds component classes to the strings under which maps, templates and screens can name them.
 * The one function fills the registry it is given and keeps no state of its own, so it has to run
 * before content that uses these names is loaded. Each string repeats its class name letter for
 * letter, odd spellings included.
 */
#include "level/registry/LevelComponents.h"

#include "level/base/RiderPass.h"
#include "level/base/WarningSign.h"
#include "level/goals/CoinBounsItem.h"
#include "level/goals/FinishPos.h"
#include "level/hazards/Arrow.h"
#include "level/hazards/Bom.h"
#include "level/hazards/CarDrop.h"
#include "level/hazards/CrossBow.h"
#include "level/hazards/Drone.h"
#include "level/hazards/DropObject.h"
#include "level/hazards/DropObjectTrigger.h"
#include "level/hazards/Edge.h"
#include "level/hazards/Kick.h"
#include "level/hazards/Knife.h"
#include "level/hazards/KnockbackZone.h"
#include "level/hazards/MoveableSpikeTrap.h"
#include "level/hazards/Rocket.h"
#include "level/hazards/SpikeTrap.h"
#include "level/hazards/Wrecking.h"
#include "level/mechanisms/Barrier.h"
#include "level/mechanisms/Bridge.h"
#include "level/mechanisms/BridgeSwitch.h"
#include "level/mechanisms/DisappearOnTrigger.h"
#include "level/mechanisms/JoinLine.h"
#include "level/mechanisms/LineControl.h"
#include "level/mechanisms/LockK.h"
#include "level/mechanisms/Pulley.h"
#include "level/mechanisms/SeeSaw.h"
#include "level/mechanisms/Spring.h"
#include "level/mechanisms/SpringFixed.h"
#include "level/mechanisms/StateLamp.h"
#include "level/mechanisms/Switch.h"
#include "level/mechanisms/TrapSwitch.h"
#include "level/movers/Elevetor.h"
#include "level/movers/ElevetorFixed.h"
#include "level/movers/Pipeline.h"
#include "level/movers/Shifting.h"
#include "level/movers/tunelControl.h"
#include "level/scenery/Backdrop.h"
#include "level/scenery/GroundView.h"
#include "level/scenery/LevelCamera.h"
#include "level/scenery/Mount.h"
#include "level/scenery/Pan.h"
#include "level/scenery/Physics.h"
#include "level/scenery/T.h"
#include "level/tutorials/BridgeSwitchTutorial.h"
#include "level/tutorials/BridgeTutorial.h"
#include "level/tutorials/ShowHandTutorial.h"
#include "platform/content/ComponentRegistry.h"

// A new component needs its header included above and one line here. The string is the key that
// content depends on: a class can be renamed in code while its string stays, but changing a string
// cuts off content that still uses the old one.
void RegisterLevelComponents(content::ComponentRegistry& r) {
  r.Add<Arrow>("Arrow");
  r.Add<Backdrop>("Backdrop");
  r.Add<Barrier>("Barrier");
  r.Add<Bom>("Bom");
  r.Add<Bridge>("Bridge");
  r.Add<BridgeSwitch>("BridgeSwitch");
  r.Add<BridgeSwitchTutorial>("BridgeSwitchTutorial");
  r.Add<BridgeTutorial>("BridgeTutorial");
  r.Add<CarDrop>("CarDrop");
  r.Add<CoinBounsItem>("CoinBounsItem");
  r.Add<CrossBow>("CrossBow");
  r.Add<DisappearOnTrigger>("DisappearOnTrigger");
  r.Add<Drone>("Drone");
  r.Add<DropObject>("DropObject");
  r.Add<DropObjectTrigger>("DropObjectTrigger");
  r.Add<Edge>("Edge");
  // `Elevetor` waits for a wheel and follows an animation, while `ElevetorFixed` shuttles between
  // two stops by itself.
  r.Add<Elevetor>("Elevetor");
  r.Add<ElevetorFixed>("ElevetorFixed");
  r.Add<FinishPos>("FinishPos");
  r.Add<GroundView>("GroundView");
  r.Add<JoinLine>("JoinLine");
  r.Add<Kick>("Kick");
  r.Add<Knife>("Knife");
  r.Add<KnockbackZone>("KnockbackZone");
  r.Add<LevelCamera>("LevelCamera");
  r.Add<LineControl>("LineControl");
  r.Add<LockK>("LockK");
  r.Add<MoveableSpikeTrap>("MoveableSpikeTrap");
  r.Add<Mount>("Mount");
  r.Add<Pan>("Pan");
  r.Add<Physics>("Physics");
  // `Pipeline` replaces the rider's gravity scale, whereas `tunelControl` leaves gravity alone and
  // adds impulses.
  r.Add<Pipeline>("Pipeline");
  r.Add<Pulley>("Pulley");
  r.Add<RiderPass>("RiderPass");
  r.Add<Rocket>("Rocket");
  r.Add<SeeSaw>("SeeSaw");
  r.Add<Shifting>("Shifting");
  r.Add<ShowHandTutorial>("ShowHandTutorial");
  r.Add<SpikeTrap>("SpikeTrap");
  r.Add<StateLamp>("StateLamp");
  // `Spring` pops on a fixed two-second period; `SpringFixed` takes its interval from `TimeReset`
  // and can show a countdown.
  r.Add<Spring>("Spring");
  r.Add<SpringFixed>("SpringFixed");
  r.Add<Switch>("Switch");
  r.Add<T>("T");
  // Unlike `Switch`, which needs a wheel and fires wired calls, this one reacts to any collider
  // and drives one animator.
  r.Add<TrapSwitch>("TrapSwitch");
  r.Add<tunelControl>("tunelControl");
  r.Add<WarningSign>("WarningSign");
  r.Add<Wrecking>("Wrecking");
}
