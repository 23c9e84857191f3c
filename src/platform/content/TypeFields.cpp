/*
 * Keeps a component class's fields and operations in the order they were added and answers every
 * request by walking those lists. Lookups return pointers into the vectors, so entries added after
 * a lookup can leave its result dangling.
 */
#include "platform/content/TypeFields.h"

#include <algorithm>

namespace content {

bool FieldDesc::Answers(std::string_view key) const {
  return name == key || std::find(oldNames.begin(), oldNames.end(), key) != oldNames.end();
}

const FieldDesc* TypeFields::FindField(std::string_view key) const {
  // The first match wins, by current or old name, so an inherited field comes before one of the
  // class's own under the same key.
  for (const FieldDesc& f : fields_)
    if (f.Answers(key)) return &f;
  return nullptr;
}

const Operation* TypeFields::FindOperation(std::string_view name) const {
  for (const Operation& op : operations_)
    if (op.name == name) return &op;
  return nullptr;
}

void TypeFields::RemapReferences(engine::Component& c, const engine::CloneMap& map) const {
  // Plain value fields have no remap function and are passed over.
  for (const FieldDesc& f : fields_)
    if (f.remap) f.remap(c, map);
}

std::vector<const void*> TypeFields::Referents(const engine::Component& c) const {
  std::vector<const void*> out;
  for (const FieldDesc& f : fields_)
    if (f.referents) f.referents(c, out);
  return out;
}

void TypeFields::AddOldFieldName(std::string name) {
  if (!fields_.empty()) fields_.back().oldNames.push_back(std::move(name));
}

void TypeFields::Inherit(const TypeFields& base) {
  fields_.insert(fields_.end(), base.fields_.begin(), base.fields_.end());
  operations_.insert(operations_.end(), base.operations_.begin(), base.operations_.end());
}

}  // namespace content
