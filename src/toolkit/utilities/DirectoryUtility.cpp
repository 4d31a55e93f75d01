/*
 * Picks one element out of a slash-separated path, counting from its end.
 */
#include "toolkit/utilities/DirectoryUtility.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Wendrake::DirectoryUtility {

std::string GetPathElement(std::string_view path, int index, bool keepExtention) {
    // Two slashes separate three elements, so the number of slashes is also the highest index.
    if (index < 0 || index > std::ranges::count(path, '/')) {
        throw std::out_of_range(fmt::format("The path '{}' has no element {}", path, index));
    }
    // For "a/b/c" and index 1, one pass leaves "a/b", whose last element "b" is the answer.
    for (int skipped = 0; skipped < index; ++skipped) path = path.substr(0, path.rfind('/'));
    if (const size_t slash = path.rfind('/'); slash != path.npos) path.remove_prefix(slash + 1);
    return std::string(index == 0 && !keepExtention ? path.substr(0, path.find('.')) : path);
}

}  // namespace Wendrake::DirectoryUtility
