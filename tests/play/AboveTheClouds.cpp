/*
 * Plays this leg by handing PlayVoyage the text it needs.
 */
#include "Legs.h"
#include "Voyage.h"

namespace Testing {

void PlayAboveTheClouds(Player& player) {
    PlayVoyage(player, "how much could be left");
}

}  // namespace Testing
