#include "Legs.h"

namespace Testing {

void PlayLake(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
