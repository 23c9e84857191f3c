#include "level/LevelComponents.h"

#include "level/Arrow.h"
#include "level/Backdrop.h"
#include "level/Bom.h"
#include "level/Bridge.h"
#include "level/BridgeSwitch.h"
#include "level/CoinBounsItem.h"
#include "level/CrossBow.h"
#include "level/Drone.h"
#include "level/Edge.h"
#include "level/Elevetor.h"
#include "level/ElevetorFixed.h"
#include "level/FinishPos.h"
#include "level/GroundView.h"
#include "level/JoinLine.h"
#include "level/Knife.h"
#include "level/KnockbackZone.h"
#include "level/LevelCamera.h"
#include "level/LineControl.h"
#include "level/LockK.h"
#include "level/Mount.h"
#include "level/MoveableSpikeTrap.h"
#include "level/Pulley.h"
#include "level/Rocket.h"
#include "level/SeeSaw.h"
#include "level/SpikeTrap.h"
#include "level/StateLamp.h"
#include "level/Switch.h"
#include "level/TrapSwitch.h"
#include "level/WarningSign.h"
#include "level/Wrecking.h"
#include "platform/content/ComponentRegistry.h"

void RegisterLevelComponents(content::ComponentRegistry& r) {
  r.Add<Arrow>("Arrow");
  r.Add<Backdrop>("Backdrop");
  r.Add<Bom>("Bom");
  r.Add<Bridge>("Bridge");
  r.Add<BridgeSwitch>("BridgeSwitch");
  r.Add<CoinBounsItem>("CoinBounsItem");
  r.Add<CrossBow>("CrossBow");
  r.Add<Drone>("Drone");
  r.Add<Edge>("Edge");
  r.Add<Elevetor>("Elevetor");
  r.Add<ElevetorFixed>("ElevetorFixed");
  r.Add<FinishPos>("FinishPos");
  r.Add<GroundView>("GroundView");
  r.Add<JoinLine>("JoinLine");
  r.Add<Knife>("Knife");
  r.Add<KnockbackZone>("KnockbackZone");
  r.Add<LevelCamera>("LevelCamera");
  r.Add<LineControl>("LineControl");
  r.Add<LockK>("LockK");
  r.Add<MoveableSpikeTrap>("MoveableSpikeTrap");
  r.Add<Mount>("Mount");
  r.Add<Pulley>("Pulley");
  r.Add<Rocket>("Rocket");
  r.Add<SeeSaw>("SeeSaw");
  r.Add<SpikeTrap>("SpikeTrap");
  r.Add<StateLamp>("StateLamp");
  r.Add<Switch>("Switch");
  r.Add<TrapSwitch>("TrapSwitch");
  r.Add<WarningSign>("WarningSign");
  r.Add<Wrecking>("Wrecking");
}
