#include "Legs.h"

namespace Testing {

void PlayHome(Player& player) {
    player.TakePicture("arrival");
    player.WalkTo(Stage::Vec3(0, 0, -3));
}

}  // namespace Testing
