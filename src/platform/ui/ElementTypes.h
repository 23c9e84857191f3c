#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace ui {

/// The component classes screen data may name under "components", by class
/// name. The game registers its screens and widgets in one explicit list.
class ElementTypes {
 public:
  using Factory = std::function<std::unique_ptr<engine::Component>()>;

  /// Adds (or replaces) the class called `name`.
  static void Register(const std::string& name, Factory make);
  template <class T>
  static void Register(const std::string& name) {
    Register(name, [] { return std::make_unique<T>(); });
  }
  /// The factory of class `name`, or null.
  static const Factory* Find(std::string_view name);

 private:
  static std::map<std::string, Factory, std::less<>>& Table();
};

}  // namespace ui
