/*
 * Throws pooled stones with an impulse towards a target, and with a random sound if there are any
 * clips. Throw does the work for both classes; the player's variant first sets the shared target
 * to the nearest candidate, triggers the animation, waits a second and then calls Throw itself.
 */
#include "scenes/levels/StoneThrowing.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "interaction/player/PlayerController.h"
#include "toolkit/utilities/GenericExtensions.h"
#include "toolkit/utilities/ObjectsPooler.h"
#include "world/audio/AudioManager.h"

namespace Wendrake {
namespace {

using Stage::Ref;

constexpr const char* stonePool = "Stone";
constexpr float windUpTime = 1;  // seconds

}  // namespace

void ThrowStonesBehavior::Describe(Stage::Type<ThrowStonesBehavior>& type) {
    type.Base<StateBehavior>()
        .Field("target", &ThrowStonesBehavior::target)
        .Field("throwingHand", &ThrowStonesBehavior::throwingHand)
        .Field("strength", &ThrowStonesBehavior::strength)
        .Field("throwStoneVolume", &ThrowStonesBehavior::throwStoneVolume)
        .Field("audioClips", &ThrowStonesBehavior::audioClips)
        .Operation("Throw", &ThrowStonesBehavior::Throw);
}

void ThrowStonesBehavior::SpecificAwake() {
    const Ref<PlayerController> player = PlayerController::currentPlayer();
    if (!target && player) target = &player->GetTransform();
}

void ThrowStonesBehavior::Throw() {
    // Stays empty when none was given and there was no player at SpecificAwake.
    if (!target) return;
    const Stage::Vec3 hand = throwingHand->Position();
    const Ref<Stage::Object> stone = Helper::Utilities::ObjectsPooler::instance()->Instantiate(stonePool);
    stone->GetTransform().SetPosition(hand + GetTransform().Forward());
    // The offset is not normalised, so the impulse grows with distance: 3 units away at strength
    // 10 makes 30.
    stone->GetComponentInChildren<Stage::RigidBody>()->AddImpulse((target->Position() - hand) * strength);

    if (audioClips.empty()) return;
    AudioManager::instance()->PlaySoundGlobal(GenericExtensions::GetRandom(audioClips), AudioManager::SFX(), false, 0,
                                              0, throwStoneVolume);
}

void PlayerThrowStone::Describe(Stage::Type<PlayerThrowStone>& type) {
    type.Base<ThrowStonesBehavior>()
        .Field("adults", &PlayerThrowStone::adults)
        .Field("children", &PlayerThrowStone::children)
        .Operation("ThrowToNearesAdult", &PlayerThrowStone::ThrowToNearesAdult)
        .Operation("ThrowToNearestChild", &PlayerThrowStone::ThrowToNearestChild);
}

// The list is taken by value, so the coroutine owns its copy however long it runs.
Stage::Sequence PlayerThrowStone::ThrowToNearest(std::vector<Ref<Stage::Transform>> candidates) {
    // std::ranges::min must not be given an empty range.
    if (candidates.empty()) co_return;
    target = std::ranges::min(candidates, {}, [this](const Ref<Stage::Transform>& candidate) {
        return Stage::SquaredLength(candidate->Position() - GetTransform().Position());
    });
    animator()->SetTrigger("Throw");
    co_await Stage::Seconds(windUpTime);
    // Throw reads the target's position now, so the stone goes where the target stands after the
    // wait.
    Throw();
}

}  // namespace Wendrake
