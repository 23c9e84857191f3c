#include "services/RemoteVariableInfo.h"

#include "core/SaveKeys.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

namespace services {
namespace {

template <class T>
T Checked(std::optional<T> read, const T& fallback, const RemoteVariableInfo& info) {
  if (read) return *read;
  engine::Log::Warning("Remote value of " + std::string(RemoteVaribleName(info.Type)) +
                       " does not fit its type; it keeps its default");
  return fallback;
}

}  // namespace

std::string RemoteVariableInfo::CacheKey() const {
  return SaveKeys::RemoteVariable(RemoteVaribleName(Type));
}

void RemoteVariableInfo::LoadData() {
  const store::SaveStore& store = store::SaveStore::Current();
  std::string key = CacheKey();
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      ValueBoolean = store.GetBool(key, DefaultValueBoolean);
      break;
    case EnumVariable::DoubleValue:
      ValueDouble = store.GetDouble(key, DefaultValueDouble);
      break;
    case EnumVariable::LongValue:
      ValueLong = store.GetLong(key, DefaultValueLong);
      break;
    case EnumVariable::StringValue:
      ValueString = store.GetString(key, DefaultValueString);
      break;
  }
}

void RemoteVariableInfo::SaveData() const {
  store::SaveStore& store = store::SaveStore::Current();
  std::string key = CacheKey();
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      store.SetBool(key, ValueBoolean);
      break;
    case EnumVariable::DoubleValue:
      store.SetDouble(key, ValueDouble);
      break;
    case EnumVariable::LongValue:
      store.SetLong(key, ValueLong);
      break;
    case EnumVariable::StringValue:
      store.SetString(key, ValueString);
      break;
  }
}

void RemoteVariableInfo::SetValue(const sdk::ConfigValue& value) {
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      ValueBoolean = Checked(value.BooleanValue(), DefaultValueBoolean, *this);
      break;
    case EnumVariable::DoubleValue:
      ValueDouble = Checked(value.DoubleValue(), DefaultValueDouble, *this);
      break;
    case EnumVariable::LongValue:
      ValueLong = Checked(value.LongValue(), DefaultValueLong, *this);
      break;
    case EnumVariable::StringValue:
      ValueString = value.StringValue();
      break;
  }
}

RemoteValue RemoteVariableInfo::GetValue() const {
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      return RemoteValue(ValueBoolean);
    case EnumVariable::DoubleValue:
      return RemoteValue(ValueDouble);
    case EnumVariable::LongValue:
      return RemoteValue(ValueLong);
    case EnumVariable::StringValue:
      return RemoteValue(ValueString);
  }
  return RemoteValue();
}

RemoteValue RemoteVariableInfo::GetDefaultValue() const {
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      return RemoteValue(DefaultValueBoolean);
    case EnumVariable::DoubleValue:
      return RemoteValue(DefaultValueDouble);
    case EnumVariable::LongValue:
      return RemoteValue(DefaultValueLong);
    case EnumVariable::StringValue:
      return RemoteValue(DefaultValueString);
  }
  return RemoteValue();
}

}  // namespace services
