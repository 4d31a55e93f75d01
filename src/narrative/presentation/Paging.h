#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace RezazidEruraz::Engine {

// Cuts a line at every "</cut>", and what is still too long after the marks . ! ? and , outside markup. A stretch
// without such a mark stays whole. A style that is open at a cut is closed there, and opened again on the next page.
std::vector<std::string> CutIntoPages(std::string_view text, int maxCharacters);

}  // namespace RezazidEruraz::Engine
