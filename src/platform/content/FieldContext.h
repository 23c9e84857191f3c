#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

/// What reading a field needs besides its value: a loader implements it to
/// resolve object references once every object of the file exists, and to
/// load the templates that fields name.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  /// Calls `bind` with the object whose id is `id` after all objects are
  /// built; `bind` returns a problem text, or an empty one when it fits.
  virtual void Defer(int id, std::function<std::string(engine::GameObject&)> bind) = 0;
  /// The template stored at `path` (relative to the asset folder), or null
  /// with `problem` set.
  virtual std::shared_ptr<const engine::GameObject> LoadTemplate(const std::string& path,
                                                                 std::string& problem) = 0;
  /// A data file named by a field (a skeleton, a picture) as a full path,
  /// or "" when it would leave the asset folder.
  virtual std::string AssetPath(const std::string& path) { return path; }
};

}  // namespace content
