#pragma once

#include <vector>

#include "scenes/effects/RevealGroup.h"

namespace Wendrake {

// For a component that counts what a `RevealGroup_WhiteLabo` reveals.
class FogCounter {
public:
    // Once for each element.
    virtual void RevealFogEvent() = 0;

protected:
    ~FogCounter() = default;
};

// Reveals its elements one by one, each as a point passes near it: fog that is wiped away. Needs `actAsTrigger`.
class RevealGroup_WhiteLabo : public RevealGroup {
public:
    static void Describe(Stage::Type<RevealGroup_WhiteLabo>& type);

    std::vector<bool> revealed;                   // one for each element, from its start on
    Stage::Ref<Stage::Transform> overridePlayer;  // the point; without one, the player
    float distanceBonus = 0;                      // added to the squared reach
    Stage::Ref<FogCounter> headSc;                // with one, at most one element is revealed in a frame

private:
    void OnStart() override;
    void Listening() override;
};

}  // namespace Wendrake
