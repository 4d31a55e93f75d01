#include "Legs.h"

namespace Testing {

void PlayOrchard(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
