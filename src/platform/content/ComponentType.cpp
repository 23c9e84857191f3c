/*
 * Keeps the name, type, factory and field list of one component class, so data can find and create
 * it.
 */
#include "platform/content/ComponentType.h"

#include <algorithm>

namespace content {

// Stores only the address of `fields`, so that list must outlive this entry.
ComponentType::ComponentType(std::string name, std::type_index type, const TypeFields& fields,
                             std::function<std::unique_ptr<engine::Component>()> create)
    : name_(std::move(name)), type_(type), fields_(&fields), create_(std::move(create)) {}

ComponentType& ComponentType::Alias(std::string oldName) {
  if (std::find(oldNames_.begin(), oldNames_.end(), oldName) == oldNames_.end())
    oldNames_.push_back(std::move(oldName));
  return *this;
}

}  // namespace content
