#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

/// A field that names a template file (a map, a rider): the loader reads the
/// file once and every holder shares the built, detached object tree.
struct TemplateRef {
  std::string path;
  std::shared_ptr<const engine::GameObject> root;

  explicit operator bool() const { return root != nullptr; }
};

}  // namespace content
