#include "Legs.h"

namespace Testing {

void PlayAboveTheClouds(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
