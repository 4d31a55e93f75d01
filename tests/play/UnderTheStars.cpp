#include "Legs.h"

namespace Testing {

void PlayUnderTheStars(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
