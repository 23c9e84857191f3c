#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/FieldDesc.h"
#include "platform/content/Operation.h"

namespace engine {
class CloneMap;
class Component;
}  // namespace engine

namespace content {

/// The field list of one component class (its base classes' fields first)
/// and the operations data may call on it: what its `Describe` declares.
class TypeFields {
 public:
  const std::vector<FieldDesc>& fields() const { return fields_; }
  const std::vector<Operation>& operations() const { return operations_; }
  /// The field called `key` (or formerly called so), or null.
  const FieldDesc* FindField(std::string_view key) const;
  /// The operation called `name`, or null.
  const Operation* FindOperation(std::string_view name) const;
  /// Points every reference field of `c` at the copies after a clone.
  void RemapReferences(engine::Component& c, const engine::CloneMap& map) const;
  /// Everything the fields of `c` refer to now (see `FieldDesc::referents`).
  std::vector<const void*> Referents(const engine::Component& c) const;

  void AddField(FieldDesc field) { fields_.push_back(std::move(field)); }
  void AddOperation(Operation op) { operations_.push_back(std::move(op)); }
  /// The most recently added field (there must be one).
  FieldDesc& LastField() { return fields_.back(); }
  /// Gives the most recently added field an old name it still answers to.
  void AddOldFieldName(std::string name);
  /// Adds a base class's fields and operations.
  void Inherit(const TypeFields& base);

 private:
  std::vector<FieldDesc> fields_;
  std::vector<Operation> operations_;
};

}  // namespace content
