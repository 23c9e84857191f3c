#include "platform/sdk/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace sdk {

// The page has no interface ioctls (they abort it); the C library's
// interface list answers, as it is looked at only every few seconds.
bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next)
    up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return up;
}

}  // namespace sdk
