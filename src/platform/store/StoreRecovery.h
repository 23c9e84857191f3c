#pragma once

#include <filesystem>
#include <memory>

namespace store {

class SaveStore;

/// Opens the store file at `file`, creating its folder. A damaged file (with
/// its WAL) is moved aside as "<file>.corrupt" and a new one started, with one
/// error line; any other failure leaves the file alone and gives an in-memory
/// store, also with one error line. Never fails.
std::unique_ptr<SaveStore> OpenWithRecovery(const std::filesystem::path& file);

}  // namespace store
