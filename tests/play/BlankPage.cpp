#include "Legs.h"

namespace Testing {

void PlayBlankPage(Player& player) {
    player.TakePicture("arrival");
    player.LeaveByTheArch();
}

}  // namespace Testing
