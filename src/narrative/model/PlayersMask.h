#pragma once

#include <string>

#include "engine/formats/Stored.h"

namespace RezazidEruraz::Engine {

// A set of players: bit i stands for player i. One made by default holds them all.
class PlayersMask {
public:
    static constexpr int maxPlayers = 32;
    static constexpr int anyPlayer = -1;

    static constexpr std::string_view storedName = "RezazidEruraz.Engine.PlayersMask";
    static void Members(auto& self, auto visit) { visit(Stage::Stored::Field("m_value", 1), self.m_value); }

    PlayersMask() = default;
    explicit PlayersMask(int value) : m_value(value) {}

    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }

    bool AffectPlayer(int player) const {
        return player == anyPlayer || (player >= 0 && player < maxPlayers && (m_value >> player & 1));
    }
    // Leaves no player in the set, or puts them all in.
    void Nothing() { m_value = 0; }
    void Everything() { m_value = everyone; }
    PlayersMask Clone() const { return *this; }
    std::string ToString() const;

private:
    static constexpr int everyone = ~0;

    int m_value = everyone;
};

}  // namespace RezazidEruraz::Engine
