#pragma once

#include <string>
#include <string_view>

// The texts of the menus' popups: a resource maps each type of message to an entry of the language table.
namespace Helper::UI::HardCodedMessages {

// The last entry of that type counts; without one, the first entry of all. Throws for a malformed entry.
std::string GetMessage(std::string_view type);

}  // namespace Helper::UI::HardCodedMessages
