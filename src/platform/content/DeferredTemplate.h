#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

/// A field that names a template file read the first time it is asked for:
/// the maps of the level list, of which a session plays a few. Copies of
/// the field (a cloned object's) share what was read.
class DeferredTemplate {
 public:
  /// Builds the template, or returns null with `problem` set.
  using Build = std::function<std::shared_ptr<const engine::GameObject>(std::string& problem)>;

  DeferredTemplate() = default;
  DeferredTemplate(std::string path, Build build);
  /// A template already built.
  DeferredTemplate(std::string path, std::shared_ptr<const engine::GameObject> root);

  const std::string& path() const { return path_; }
  /// The built template, read on the first call; null with `problem` set
  /// (the same problem on every call) when it does not build.
  std::shared_ptr<const engine::GameObject> Get(std::string& problem) const;

 private:
  struct State {
    Build build;
    std::shared_ptr<const engine::GameObject> root;
    std::string problem;
  };
  std::string path_;
  std::shared_ptr<State> state_;
};

}  // namespace content
