#pragma once

#include <iosfwd>

namespace Wendrake::Tools {

// Loads every story of the running game's content in each language, and reports "NAME: N objects". Logs each mistake.
void CheckStories(std::ostream& report);

}  // namespace Wendrake::Tools
