#pragma once

#include "engine/maths/Random.h"
#include "support/Hand.h"

namespace Testing {

// Taps, holds, drags and presses the back key with no idea of the game, sometimes with two fingers. The seed decides it
// all.
class RandomPlayer {
public:
    RandomPlayer(Game& game, std::uint64_t seed) : m_game(game), m_finger(game), m_thumb(game, 1), m_random(seed) {}

    // One gesture, and the rest after it.
    void Act();

private:
    // The thumb rests while the finger makes any gesture but this one.
    void Act(bool thumbIsFree);
    void TapAnywhere();
    void TapAControl();
    void TapThePauseButton();
    void TapTheTraveller();
    void Hold();
    void Drag();
    void DragWhileDoingSomethingElse();
    void PressBack();
    Stage::Vec2 AnyPoint();

    Game& m_game;
    Hand m_finger;
    Hand m_thumb;
    Stage::RandomGenerator m_random;
};

}  // namespace Testing
