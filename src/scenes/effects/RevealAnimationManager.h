#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Stage {
class StateMachine;
}

namespace Wendrake {

// Names the elements of a `RevealGroup`, and knows what revealing one means.
class RevealAnimationManager : public Stage::Component {
public:
    virtual std::vector<Stage::Ref<Stage::Transform>> GetTransforms() const = 0;
    // By its place in that list.
    virtual void RevealObjectAtIndex(int index) = 0;
};

// Each element is a state machine, which is sent an event.
class FSM_RAM : public RevealAnimationManager {
public:
    static void Describe(Stage::Type<FSM_RAM>& type);

    std::vector<Stage::Ref<Stage::Transform>> GetTransforms() const override;
    void RevealObjectAtIndex(int index) override;

    std::vector<Stage::Ref<Stage::StateMachine>> FSMs;
    std::string loomworkEvent = "Reveal";
};

}  // namespace Wendrake
