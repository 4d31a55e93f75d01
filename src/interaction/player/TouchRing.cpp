/*
 * Moves its object to a given position, and then tells the scene through `onPlaced`.
 */
#include "interaction/player/TouchRing.h"

#include "engine/Stage.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake {

void TouchRing::Describe(Stage::Type<TouchRing>& type) {
    type.Field("onPlaced", &TouchRing::onPlaced);
}

void TouchRing::OnStart() {
    GetComponentInParents<PlayerController>()->onGroundTargeted.Join(this, &TouchRing::Place);
    // Comes last, since the search through the parents needs the player still above it.
    GetTransform().SetParent({}, Stage::Keep::LocalPose);
}

void TouchRing::Place(Stage::Vec3 position) {
    GetTransform().SetPosition(position);
    onPlaced.Raise();
}

}  // namespace Wendrake
