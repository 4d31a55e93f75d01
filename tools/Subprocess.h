#pragma once

#include <string>
#include <vector>

namespace Wendrake::Tools {

// Runs a program found on the PATH, without a shell, and waits for it. Throws when it cannot start or fails.
void RunProgram(std::vector<std::string> commandLine);

}  // namespace Wendrake::Tools
