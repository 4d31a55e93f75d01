#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Animator;
}

namespace Wendrake {

// The base of scripts that watch one state of an animator. A transition counts as the state that it comes from.
class StateBehavior : public Stage::Component {
public:
    static void Describe(Stage::Type<StateBehavior>& type);

    const Stage::Ref<Stage::Animator>& animator() const { return m_animator; }

protected:
    void OnAuthoringReset() override;
    void OnCreate() override { SpecificAwake(); }
    void OnFrame() override;

    virtual void SpecificAwake() {}
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    // In every frame of the state, the first included.
    virtual void BehaviorUpdate() {}

private:
    Stage::Ref<Stage::Animator> m_animator;
    int m_stateHash = 0;  // of its path, such as "Base.Throw"
    int m_indexLayer = 0;
    bool m_entered = false;
};

}  // namespace Wendrake
