#include "Legs.h"

namespace Testing {

void PlaySea(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
