#pragma once

#include "engine/core/Component.h"

// Components without behaviour, which exist so that scenes can refer to them.
namespace Wendrake {

class Crowd;

// Marks the carnival's arch.
class archeCollideFb : public Stage::Component {};

// Marks a stone of the village, and the crowd that it is meant for.
class StoneBehaviour : public Stage::Component {
public:
    static void Describe(Stage::Type<StoneBehaviour>& type);

    void ThrowToVillager() {}

    Stage::Ref<Crowd> targetingCrowd;
};

}  // namespace Wendrake
