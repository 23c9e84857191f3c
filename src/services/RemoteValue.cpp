/*
 * Typed reads of a remote value. The four public readers share one template, which tests for
 * presence first and for the held type second, so a wrong read throws and is never converted.
 */
#include "services/RemoteValue.h"

#include <stdexcept>

namespace services {

template <class T>
const T& RemoteValue::As(const char* typeName) const {
  if (!value_) throw std::logic_error("remote value is missing");
  const T* v = std::get_if<T>(&*value_);
  if (!v) throw std::logic_error(std::string("remote value is not a ") + typeName);
  return *v;
}

bool RemoteValue::AsBool() const {
  return As<bool>("bool");
}
double RemoteValue::AsDouble() const {
  return As<double>("double");
}
int64_t RemoteValue::AsLong() const {
  return As<int64_t>("long");
}
const std::string& RemoteValue::AsString() const {
  return As<std::string>("string");
}

}  // namespace services
