#pragma once

#include <string>
#include <string_view>

namespace Wendrake::DirectoryUtility {

// The element of a path that stands `index` places before its last. Without `keepExtention` the last one ends at its
// first dot. Throws when the path has no such element.
std::string GetPathElement(std::string_view path, int index, bool keepExtention);

}  // namespace Wendrake::DirectoryUtility
