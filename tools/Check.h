#pragma once

#include <filesystem>
#include <iosfwd>

namespace Wendrake::Tools {

// Loads whatever a cooked folder holds with the game's own loaders, and reports "NAME: N objects" for each.
// Logs each mistake, and answers whether there was none.
bool Check(const std::filesystem::path& folder, std::ostream& report);

}  // namespace Wendrake::Tools
