#include "platform/sdk/NetworkInterfaces.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <array>
#include <cstddef>

namespace sdk {

namespace {
// One socket for the process's checks, all made on the main thread: opening
// and closing one per check cost more than the check itself.
int QuerySocket() {
  static int fd = -1;
  if (fd < 0) fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  return fd;
}
}  // namespace

// Asked by screens every frame, so it asks the kernel without touching the
// heap: the interfaces that have an address, and whether one of them (not
// loopback) is up and running.
bool AnyInterfaceUp() {
  int fd = QuerySocket();
  if (fd < 0) return false;
  std::array<ifreq, 64> interfaces{};
  ifconf list{};
  list.ifc_len = static_cast<int>(sizeof interfaces);
  list.ifc_req = interfaces.data();
  bool up = false;
  if (ioctl(fd, SIOCGIFCONF, &list) == 0) {
    size_t count = static_cast<size_t>(list.ifc_len) / sizeof(ifreq);
    for (size_t i = 0; i < count && !up; ++i) {
      ifreq request = interfaces[i];
      if (ioctl(fd, SIOCGIFFLAGS, &request) != 0) continue;
      short flags = request.ifr_flags;
      up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
  }
  return up;
}

}  // namespace sdk
