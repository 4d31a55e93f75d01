#pragma once

#include "Player.h"

namespace Testing {

// What the three flights have in common: off, back a little, and on through the arch. `remark` is read on the way.
void PlayVoyage(Player& player, std::string_view remark);

}  // namespace Testing
