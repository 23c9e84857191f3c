/*
 * Ties the level component classes to the text names by which content refers to them. Each Add
 * call takes the class as its template argument and the name as a string, so a class absent from
 * this list cannot be created by name through this function. Helpers that are only called from
 * code, such as PathMover and RiderDrive, are plain structs of static functions and need no entry.
 */
#include "level/LevelComponents.h"

#include "level/Arrow.h"
#include "level/Backdrop.h"
#include "level/Barrier.h"
#include "level/Bom.h"
#include "level/Bridge.h"
#include "level/BridgeSwitch.h"
#include "level/BridgeSwitchTutorial.h"
#include "level/BridgeTutorial.h"
#include "level/CarDrop.h"
#include "level/CoinBounsItem.h"
#include "level/CrossBow.h"
#include "level/DisappearOnTrigger.h"
#include "level/Drone.h"
#include "level/DropObject.h"
#include "level/DropObjectTrigger.h"
#include "level/Edge.h"
#include "level/Elevetor.h"
#include "level/ElevetorFixed.h"
#include "level/FinishPos.h"
#include "level/GroundView.h"
#include "level/JoinLine.h"
#include "level/Kick.h"
#include "level/Knife.h"
#include "level/KnockbackZone.h"
#include "level/LevelCamera.h"
#include "level/LineControl.h"
#include "level/LockK.h"
#include "level/Mount.h"
#include "level/MoveableSpikeTrap.h"
#include "level/Pan.h"
#include "level/Physics.h"
#include "level/Pipeline.h"
#include "level/Pulley.h"
#include "level/RiderPass.h"
#include "level/Rocket.h"
#include "level/SeeSaw.h"
#include "level/Shifting.h"
#include "level/ShowHandTutorial.h"
#include "level/SpikeTrap.h"
#include "level/StateLamp.h"
#include "level/Spring.h"
#include "level/SpringFixed.h"
#include "level/Switch.h"
#include "level/T.h"
#include "level/TrapSwitch.h"
#include "level/WarningSign.h"
#include "level/Wrecking.h"
#include "level/tunelControl.h"
#include "platform/content/ComponentRegistry.h"

void RegisterLevelComponents(content::ComponentRegistry& r) {
  // The string is what content has to match, not the C++ identifier. Renaming a class leaves
  // existing content working as long as its string stays the same; changing the string means
  // changing the content that uses it.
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
  // Unusual spellings in the names, here and in CoinBounsItem, are part of the key, so correcting
  // one only here would cut off content written with it.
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
  // Works together with SpikeTrap below: this one only switches the animator on and off, while the
  // harm comes from the other, so content with moving spikes needs both names.
  r.Add<MoveableSpikeTrap>("MoveableSpikeTrap");
  r.Add<Mount>("Mount");
  // Pan and Physics have no behaviour, yet they stay registered because maps carry them and their
  // names have to resolve.
  r.Add<Pan>("Pan");
  r.Add<Physics>("Physics");
  r.Add<Pipeline>("Pipeline");
  r.Add<Pulley>("Pulley");
  r.Add<RiderPass>("RiderPass");
  r.Add<Rocket>("Rocket");
  r.Add<SeeSaw>("SeeSaw");
  r.Add<Shifting>("Shifting");
  r.Add<ShowHandTutorial>("ShowHandTutorial");
  r.Add<SpikeTrap>("SpikeTrap");
  r.Add<StateLamp>("StateLamp");
  r.Add<Spring>("Spring");
  r.Add<SpringFixed>("SpringFixed");
  r.Add<Switch>("Switch");
  r.Add<T>("T");
  r.Add<TrapSwitch>("TrapSwitch");
  r.Add<tunelControl>("tunelControl");
  r.Add<WarningSign>("WarningSign");
  r.Add<Wrecking>("Wrecking");
}
