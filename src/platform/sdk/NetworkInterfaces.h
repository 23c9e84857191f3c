#pragma once

namespace sdk {

/// Whether a network interface other than loopback is up and running.
bool AnyInterfaceUp();

}  // namespace sdk
