/*
 * Reads a stored identifier back, or makes one and writes it where the next call looks.
 */
#include "platform/sdk/PersistentId.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

namespace sdk {
namespace {

bool IsId(const std::string& id) {
  return id.size() == 32 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

std::string PersistentId(const std::string& dataDir, const std::string& fileName) {
  std::filesystem::path path = std::filesystem::path(dataDir) / fileName;
  std::string id;
  if (std::ifstream in(path); in >> id && IsId(id)) return id;
  std::random_device random;
  // Each draw gives 32 bits as eight padded digits, so 255 becomes 000000ff and four draws make
  // the 32 digits IsId requires.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  std::ofstream(path) << id << '\n';
  return id;
}

}  // namespace sdk
