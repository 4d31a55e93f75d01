/*
 * Puts a set of players into words, counted from one: value 5 has bits 0 and 2, so it reads
 * "Player 1, Player 3".
 */
#include "narrative/model/PlayersMask.h"

#include <fmt/format.h>

namespace RezazidEruraz::Engine {

std::string PlayersMask::ToString() const {
    if (m_value == everyone) return "All";
    if (m_value == 0) return "None";
    std::string text;
    for (int player = 0; player < maxPlayers; ++player) {
        if (AffectPlayer(player)) text += fmt::format("{}Player {}", text.empty() ? "" : ", ", player + 1);
    }
    return text;
}

}  // namespace RezazidEruraz::Engine
