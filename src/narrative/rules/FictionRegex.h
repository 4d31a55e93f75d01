#pragma once

#include <string>
#include <string_view>

namespace RezazidEruraz::Engine::FictionRegex {

// Fills in each tag of a dynamic text. A tag reads "<anything TYPE KEY anything>", where TYPE is the hash of a
// resolver's keyword, in decimal. One of an unknown type becomes nothing; any other markup throws.
std::string Substitute(std::string_view input);

}  // namespace RezazidEruraz::Engine::FictionRegex
