#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable name of a type as written in code ("PanelHome",
/// "ui::Image"); screens are registered under their class names.
std::string TypeName(const std::type_info& type);

}  // namespace engine
