#include "Legs.h"

namespace Testing {

void PlayLaboratory(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
