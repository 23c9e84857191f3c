#pragma once

#include <string>

namespace sdk {

/// An identifier made once per install and kept in `dataDir`/`fileName`: 32
/// hexadecimal digits from the system's random source. A file that does not
/// hold such an identifier is replaced by a new one.
std::string PersistentId(const std::string& dataDir, const std::string& fileName);

}  // namespace sdk
