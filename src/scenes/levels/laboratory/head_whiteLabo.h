#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Shapes.h"
#include "scenes/effects/RevealGroup_WhiteLabo.h"

namespace Stage {
class StateMachine;
}

namespace Wendrake {

// A head under fog that the player wipes away. The wiping point follows the pointer over the colliders of layer 8.
class head_whiteLabo : public Stage::Component, public FogCounter {
public:
    static void Describe(Stage::Type<head_whiteLabo>& type);

    // Sends "Activate" to `End` whenever little enough is left.
    void RevealFogEvent() override;

    Stage::Ref<RevealGroup_WhiteLabo> revealGroup;
    Stage::Ref<Stage::Transform> headFocus;  // trails the wiping point
    Stage::Ref<Stage::Object> goReveal;      // the wiping point
    float distanceBonusFirstClick = 0;       // the first touch clears more
    float nbrOfFogs = 0;                     // those that are left
    Stage::Ref<Stage::StateMachine> End;

private:
    void OnStart() override;
    void OnFrame() override;
    void Wipe();
    Stage::Sequence EndFirstTouchBonus() const;

    float m_remainingFogThreshold = 0.25f;
    Stage::Rect m_revealPositionBounds;  // these three are not used
    float m_revealMoveSpeed = 1;
    Stage::Rect m_worldBounds;
    float m_nbrFogsStart = 0;
    bool m_clickDone = false;
};

}  // namespace Wendrake
