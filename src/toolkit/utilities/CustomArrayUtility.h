#pragma once

#include <algorithm>
#include <span>
#include <string>

namespace Helper::Utilities::CustomArrayUtility {

// Always an index that can be used: 0 for a value that is not there, and -1 only for an empty array.
inline int GetIndexOf(std::string_view value, std::span<const std::string> array) {
    if (array.empty()) return -1;
    const auto found = std::ranges::find(array, value);
    return found == array.end() ? 0 : static_cast<int>(found - array.begin());
}

}  // namespace Helper::Utilities::CustomArrayUtility
