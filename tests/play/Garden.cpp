#include "Legs.h"

namespace Testing {

void PlayGarden(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
