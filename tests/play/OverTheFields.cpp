#include "Legs.h"

namespace Testing {

void PlayOverTheFields(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
