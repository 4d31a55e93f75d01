#include "Legs.h"

namespace Testing {

void PlayVillage(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
