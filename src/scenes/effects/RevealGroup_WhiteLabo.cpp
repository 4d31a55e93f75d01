/*
 * Replaces the base group's search with one that reveals each element in reach by itself and
 * remembers it, instead of starting a reveal of the whole group.
 */
#include "scenes/effects/RevealGroup_WhiteLabo.h"

#include "engine/Stage.h"
#include "scenes/effects/RevealAnimationManager.h"

namespace Wendrake {

void RevealGroup_WhiteLabo::Describe(Stage::Type<RevealGroup_WhiteLabo>& type) {
    type.Base<RevealGroup>()
        .Field("overridePlayer", &RevealGroup_WhiteLabo::overridePlayer)
        .Field("distanceBonus", &RevealGroup_WhiteLabo::distanceBonus)
        .Field("headSc", &RevealGroup_WhiteLabo::headSc);
}

void RevealGroup_WhiteLabo::OnStart() {
    RevealGroup::OnStart();
    // Must follow the base's start, which fetches the elements that are counted here.
    revealed.assign(ElementCount(), false);
}

void RevealGroup_WhiteLabo::Listening() {
    const Stage::Vec3 point = overridePlayer ? overridePlayer->Position() : PlayerPosition();
    for (int element = 0; element < ElementCount(); ++element) {
        // The bonus counts in squared units: a reach of 2 with a bonus of 5 gives 9, and so 3
        // units.
        if (revealed.at(element) || !IsInReach(element, point, distanceFromPlayerSqr + distanceBonus)) continue;
        revealed[element] = true;
        animationManager->RevealObjectAtIndex(element);
        if (headSc) return headSc->RevealFogEvent();
    }
}

}  // namespace Wendrake
