#include "Legs.h"

namespace Testing {

void PlayChapel(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
