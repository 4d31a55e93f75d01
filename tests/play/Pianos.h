#pragma once

#include "Player.h"

// Both play the scene's piano of their kind to the end of its tune, from wherever it has come to.
namespace Testing {

// Steps on each key that beckons, once the tree has played.
void PlayTreePiano(Player& player);
// Waits for the piano to come up, touches each note's key as it reaches the mark, and waits for the piano to go.
void PlayScreenPiano(Player& player);

}  // namespace Testing
