/*
 * Plays this page as the shared voyage, with its own remark.
 */
#include "Legs.h"
#include "Voyage.h"

namespace Testing {

void PlayUnderTheStars(Player& player) {
    PlayVoyage(player, "looked back");
}

}  // namespace Testing
