/*
 * Hands the whole leg to PlayVoyage, giving it only a phrase.
 */
#include "Legs.h"
#include "Voyage.h"

namespace Testing {

void PlayOverTheFields(Player& player) {
    PlayVoyage(player, "the festival's lanterns");
}

}  // namespace Testing
