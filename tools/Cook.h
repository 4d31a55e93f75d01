#pragma once

#include <filesystem>

namespace Wendrake::Tools {

// Brings the cooked folder up to date: cooks what changed, copies what needs no cooking and removes what it made from
// sources that are gone. Logs each mistake, and answers whether there was none.
bool Cook(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder);

}  // namespace Wendrake::Tools
