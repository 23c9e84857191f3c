#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/TypeFields.h"
#include "platform/engine/Component.h"

namespace engine {
class Component;
}

namespace content {

/// A component class as data sees it: its name (and old names), how to make
/// one, and its field list. Made by `ComponentRegistry::Add<T>`.
class ComponentType {
 public:
  ComponentType(std::string name, std::type_index type, const TypeFields& fields,
                std::function<std::unique_ptr<engine::Component>()> create);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& oldNames() const { return oldNames_; }
  std::type_index type() const { return type_; }
  const TypeFields& fieldList() const { return *fields_; }
  const std::vector<FieldDesc>& fields() const { return fields_->fields(); }
  /// The operations data may call by name.
  const std::vector<Operation>& operations() const { return fields_->operations(); }

  /// A new component with its default field values.
  std::unique_ptr<engine::Component> Create() const { return create_(); }
  /// The field called `key` (or formerly called so), or null.
  const FieldDesc* FindField(std::string_view key) const { return fields_->FindField(key); }
  /// The operation called `name`, or null.
  const Operation* FindOperation(std::string_view name) const {
    return fields_->FindOperation(name);
  }

  /// An old class name that files still use.
  ComponentType& Alias(std::string oldName);

 private:
  std::string name_;
  std::vector<std::string> oldNames_;
  std::type_index type_;
  const TypeFields* fields_;
  std::function<std::unique_ptr<engine::Component>()> create_;
};

}  // namespace content
