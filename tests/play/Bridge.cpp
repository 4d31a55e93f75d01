#include "Legs.h"

namespace Testing {

void PlayBridge(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
