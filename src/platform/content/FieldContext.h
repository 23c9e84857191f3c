#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

#include "platform/content/DeferredTemplate.h"

namespace engine {
class GameObject;
}

namespace content {

/// What reading a field needs besides its value: how the file names other
/// objects, the templates that fields name, and the asset folder.
class FieldContext {
 public:
  using Bind = std::function<std::string(engine::GameObject&)>;

  virtual ~FieldContext() = default;
  /// Reads a reference as the file writes it and calls `bind` with the object
  /// once it can be found; `bind` returns a problem text, or "" when it fits.
  /// Sets `none` when the value says "no object". Returns a problem, or "".
  virtual std::string Reference(const nlohmann::json& value, Bind bind, bool& none) = 0;
  /// The template stored at `path` (relative to the asset folder), or null
  /// with `problem` set.
  virtual std::shared_ptr<const engine::GameObject> LoadTemplate(const std::string& path,
                                                                 std::string& problem) = 0;
  /// How to build the template at `path` when it is first asked for, or
  /// null with `problem` set when no such template can be; builds it now
  /// where the context cannot wait.
  virtual DeferredTemplate::Build DeferTemplate(const std::string& path, std::string& problem);
  /// A data file named by a field (a skeleton, a picture) as a full path,
  /// or "" when it would leave the asset folder.
  virtual std::string AssetPath(const std::string& path) { return path; }
};

/// Files that name objects by id (maps, templates): 0 is no object, and the
/// binding waits until every object of the file exists.
class ObjectIdContext : public FieldContext {
 public:
  std::string Reference(const nlohmann::json& value, Bind bind, bool& none) override;
  /// Calls `bind` with the object whose id is `id` after all objects are built.
  virtual void Defer(int id, Bind bind) = 0;
};

}  // namespace content
