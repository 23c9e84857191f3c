/*
 * Keeps typed values under text keys in one process-wide in-memory store. `Slot` owns the store,
 * and `Current` and `OpenInMemory` hand out references into it. The typed setters wrap their value
 * in the variant and go through `Set`; the typed getters go through `Get`, which falls back to the
 * caller's default.
 */
#include "services/ServicesStore.h"

#include <memory>

namespace services {
namespace {
std::unique_ptr<ServicesStore>& Slot() {
  // Built on the first call, so code running during static initialisation in other files can
  // already use it.
  static std::unique_ptr<ServicesStore> current;
  return current;
}
}  // namespace

ServicesStore& ServicesStore::Current() {
  if (!Slot()) Slot() = std::make_unique<ServicesStore>();
  return *Slot();
}

// Destroys the previous store, so references obtained earlier from either function must not be
// used afterwards.
ServicesStore& ServicesStore::OpenInMemory() {
  Slot() = std::make_unique<ServicesStore>();
  return *Slot();
}

template <class T>
T ServicesStore::Get(std::string_view key, T whenAbsent) const {
  // The map's transparent `std::less<>` lets this search by `string_view` without building a
  // string.
  auto it = values_.find(key);
  if (it == values_.end()) return whenAbsent;
  // The stored type must match exactly, with no conversion between numbers: after `SetInt("a",
  // 5)`, `GetLong("a", 0)` returns 0.
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : whenAbsent;
}

bool ServicesStore::Set(std::string_view key, Value value) {
  // Overwriting may also change the type held under the key.
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

bool ServicesStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}
bool ServicesStore::GetBool(std::string_view key, bool whenAbsent) const {
  return Get(key, whenAbsent);
}
int32_t ServicesStore::GetInt(std::string_view key, int32_t whenAbsent) const {
  return Get(key, whenAbsent);
}
int64_t ServicesStore::GetLong(std::string_view key, int64_t whenAbsent) const {
  return Get(key, whenAbsent);
}
double ServicesStore::GetDouble(std::string_view key, double whenAbsent) const {
  return Get(key, whenAbsent);
}
std::string ServicesStore::GetString(std::string_view key, std::string_view whenAbsent) const {
  // The default becomes a `std::string` so that `T` is deduced as one of the variant's
  // alternatives, which `string_view` is not.
  return Get(key, std::string(whenAbsent));
}
engine::DateTime ServicesStore::GetDateTime(std::string_view key,
                                            const engine::DateTime& whenAbsent) const {
  return Get(key, whenAbsent);
}
bool ServicesStore::SetBool(std::string_view key, bool value) {
  return Set(key, value);
}
bool ServicesStore::SetInt(std::string_view key, int32_t value) {
  return Set(key, value);
}
bool ServicesStore::SetLong(std::string_view key, int64_t value) {
  return Set(key, value);
}
bool ServicesStore::SetDouble(std::string_view key, double value) {
  return Set(key, value);
}
bool ServicesStore::SetString(std::string_view key, std::string_view value) {
  return Set(key, std::string(value));
}
bool ServicesStore::SetDateTime(std::string_view key, const engine::DateTime& value) {
  return Set(key, value);
}

}  // namespace services
