#pragma once

#include <vector>

#include "engine/assets/Resource.h"
#include "interaction/animation/StateBehavior.h"

namespace Stage {
class AudioClip;
}

namespace Wendrake {

// Throws a stone of the pool "Stone" at its target, when the throwing animation lets go.
class ThrowStonesBehavior : public StateBehavior {
public:
    static void Describe(Stage::Type<ThrowStonesBehavior>& type);

    void Throw();

    Stage::Ref<Stage::Transform> target;  // the player, unless given
    Stage::Ref<Stage::Transform> throwingHand;
    float strength = 10;  // impulse for each unit of distance
    float throwStoneVolume = 1;
    std::vector<Stage::Resource<Stage::AudioClip>> audioClips;

private:
    void SpecificAwake() override;
};

// Picks its own target, and plays the throwing animation itself.
class PlayerThrowStone : public ThrowStonesBehavior {
public:
    static void Describe(Stage::Type<PlayerThrowStone>& type);

    void ThrowToNearesAdult() { StartSequence(ThrowToNearest(adults)); }
    void ThrowToNearestChild() { StartSequence(ThrowToNearest(children)); }

    std::vector<Stage::Ref<Stage::Transform>> adults;
    std::vector<Stage::Ref<Stage::Transform>> children;

private:
    Stage::Sequence ThrowToNearest(std::vector<Stage::Ref<Stage::Transform>> candidates);
};

}  // namespace Wendrake
