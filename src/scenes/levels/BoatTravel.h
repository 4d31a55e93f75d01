#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Animator;
struct PointerEvent;
}  // namespace Stage

namespace Wendrake {

// A boat that is blown along: every swipe shows a gust, and a long enough one to the right sends the boat further.
class BoatTravel : public Stage::Component {
public:
    static void Describe(Stage::Type<BoatTravel>& type);

    void OnEndDrag(const Stage::PointerEvent& event);
    // For a scene to bring it to its berth, however hard it was blown.
    void SetTargetPosition(Stage::Vec3 position) { targetPosition = position; }

    // Has the float "Speed", and in its layer 1 the state "Boat_Sprite_Start_Moving", which runs from calm to full
    // sail.
    Stage::Ref<Stage::Animator> boatAnimator;
    Stage::Ref<Stage::Transform> boat;
    Stage::Ref<Stage::Transform> boatTop;  // markers for the author, which the game does not read
    Stage::Ref<Stage::Transform> boatBottom;
    Stage::Vec3 targetPosition;            // starts where the boat is
    Stage::Ref<Stage::Object> windPrefab;  // a sprite, and an animator with the float "rng" and the trigger "Launch"
    float windMaxFadeTime = 1;             // seconds that the gust of a full swipe lasts
    Stage::Curve windFadeFull;             // a gust's alpha over its life
    Stage::Curve windFadePartial;
    float MaxSpeed = 0;  // units a second at full sail
    Stage::SceneEvent OnMove;
    float boatSpeed = 0;  // as a share of that

private:
    void OnCreate() override;
    void OnFrame() override;

    Stage::Sequence Blow(Stage::Vec3 position, float life);
};

}  // namespace Wendrake
