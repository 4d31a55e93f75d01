#include "Legs.h"

namespace Testing {

void PlayMusicHouse(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
