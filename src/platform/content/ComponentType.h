#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/FieldDesc.h"
#include "platform/content/Operation.h"
#include "platform/engine/Component.h"

namespace engine {
class CloneMap;
class Component;
}  // namespace engine

namespace content {

/// A component class as data sees it: its name (and old names), how to make
/// one, and its settable fields. Made by `content::Register<T>`.
class ComponentType {
 public:
  ComponentType(std::string name, std::type_index type,
                std::function<std::unique_ptr<engine::Component>()> create);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& oldNames() const { return oldNames_; }
  std::type_index type() const { return type_; }
  const std::vector<FieldDesc>& fields() const { return fields_; }
  /// The operations data may call by name.
  const std::vector<Operation>& operations() const { return operations_; }

  /// A new component with its default field values.
  std::unique_ptr<engine::Component> Create() const { return create_(); }
  /// The field called `key` (or formerly called so), or null.
  const FieldDesc* FindField(std::string_view key) const;
  /// The operation called `name`, or null.
  const Operation* FindOperation(std::string_view name) const;
  /// Points every reference field of `c` at the copies after a clone.
  void RemapReferences(engine::Component& c, const engine::CloneMap& map) const;

  void AddField(FieldDesc field) { fields_.push_back(std::move(field)); }
  void AddOperation(Operation op) { operations_.push_back(std::move(op)); }
  void AddOldName(std::string name) { oldNames_.push_back(std::move(name)); }
  /// Gives the most recently added field an old name it still answers to.
  void AddOldFieldName(std::string name);

 private:
  std::string name_;
  std::vector<std::string> oldNames_;
  std::type_index type_;
  std::function<std::unique_ptr<engine::Component>()> create_;
  std::vector<FieldDesc> fields_;
  std::vector<Operation> operations_;
};

}  // namespace content
