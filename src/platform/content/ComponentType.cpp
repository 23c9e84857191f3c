#include "platform/content/ComponentType.h"

#include <algorithm>

namespace content {

bool FieldDesc::Answers(std::string_view key) const {
  return name == key || std::find(oldNames.begin(), oldNames.end(), key) != oldNames.end();
}

ComponentType::ComponentType(std::string name, std::type_index type,
                             std::function<std::unique_ptr<engine::Component>()> create)
    : name_(std::move(name)), type_(type), create_(std::move(create)) {}

const FieldDesc* ComponentType::FindField(std::string_view key) const {
  for (const FieldDesc& f : fields_)
    if (f.Answers(key)) return &f;
  return nullptr;
}

const Operation* ComponentType::FindOperation(std::string_view name) const {
  for (const Operation& op : operations_)
    if (op.name == name) return &op;
  return nullptr;
}

void ComponentType::RemapReferences(engine::Component& c, const engine::CloneMap& map) const {
  for (const FieldDesc& f : fields_)
    if (f.remap) f.remap(c, map);
}

void ComponentType::AddOldFieldName(std::string name) {
  if (!fields_.empty()) fields_.back().oldNames.push_back(std::move(name));
}

}  // namespace content
