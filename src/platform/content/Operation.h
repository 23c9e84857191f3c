#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace content {

/// A public operation of a registered component class that data may call by
/// name, as `Bridge.Collapse` or `Animator.Play(Open)` in an editor-wired
/// event (see `ActionList`). Registered next to the class's fields with
/// `Register<T>(...).Operation("Collapse", &T::Collapse)`; an operation takes
/// nothing or one text argument.
struct Operation {
  std::string name;
  bool takesArgument = false;
  std::function<void(engine::Component&, const std::string& argument)> call;
};

}  // namespace content
