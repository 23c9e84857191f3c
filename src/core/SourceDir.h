#pragma once

#include <string>

/// The checkout this build was made from; its assets folder is the default
/// one when nothing else is configured.
const std::string& SourceDir();
