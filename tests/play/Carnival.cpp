#include "Legs.h"

namespace Testing {

void PlayCarnival(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
