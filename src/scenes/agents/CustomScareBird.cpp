/*
 * Looks up the player by tag and the nearest bird once, on creation, then compares distances every
 * frame; the scene needs an object tagged "Player".
 */
#include "scenes/agents/CustomScareBird.h"

#include "engine/Stage.h"
#include "engine/motion/Bird.h"
#include "engine/render/Aids.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {

void CustomScareBird::Describe(Stage::Type<CustomScareBird>& type) {
    type.Field("distance", &CustomScareBird::distance);
}

void CustomScareBird::OnCreate() {
    m_player = &Stage::FindTagged("Player")->GetTransform();
    m_bird = ComponentExtensions::GetNearestComponent<Stage::Bird>(*this);
}

void CustomScareBird::OnFrame() {
    // Flee is called again on every frame that the player stays within the distance, its edge
    // included.
    if (Stage::Distance(GetTransform().Position(), m_player->Position()) <= distance) m_bird->Flee();
}

void CustomScareBird::OnDrawAids(Stage::Aids& aids) {
    aids.WireSphere(GetTransform().Position(), distance, Stage::Colors::yellow);
}

}  // namespace Wendrake
