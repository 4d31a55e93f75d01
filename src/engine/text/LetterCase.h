#pragma once

#include <string>
#include <string_view>

namespace Stage {

// Unicode's simple case mappings. One character always maps to one, so character indices hold across them.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Stage
