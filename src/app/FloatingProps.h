#pragma once

#include <string>

namespace engine {
class GameObject;
}
namespace content {
class LoadReport;
}

namespace app {

/// Reports each sign and hung prop of a loaded map that floats, as
/// `file: object: floats N px above ground` (N in the map's pixels): a
/// warning sign whose lowest drawn point is above the ground under it and
/// that no post (`Mount`) holds up, and a drop (a crate, a car) that neither
/// rests on the ground nor hangs from a frame (`Mount`) of its object.
/// Ground is every solid collider of the map that no body moves.
void CheckFloatingProps(const std::string& path, const engine::GameObject& map,
                        content::LoadReport& report);

/// Makes `--validate-assets` run the check on every map.
void AddFloatingPropsToValidator();

}  // namespace app
