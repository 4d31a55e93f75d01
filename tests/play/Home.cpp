#include "Legs.h"

namespace Testing {

void PlayHome(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
