#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Animator;
class NavAgent;
}  // namespace Stage

namespace Wendrake {

class GenericAgent;

// Beside a figure's animator, on or below its nav agent: turns the walking into "Speed", "ZDirection" and "XDirection".
class AgentAnimatorController : public Stage::Component {
public:
    Stage::Ref<Stage::NavAgent> NavMeshAgent() const { return m_navMeshAgent; }
    Stage::Ref<Stage::Animator> Animator() const { return m_animator; }
    const Stage::Vec3& LastFramePosition() const { return m_lastFramePosition; }

    virtual Stage::Vec3 GetDesiredLookAtDirection() const = 0;

protected:
    virtual void SpecificAwake() {}
    virtual void SpecificPreUpdate() {}
    virtual void SpecificPostUpdate() {}

private:
    void OnCreate() final;
    void OnFrame() final;

    Stage::Ref<Stage::NavAgent> m_navMeshAgent;
    Stage::Ref<Stage::Animator> m_animator;
    Stage::Vec3 m_lastFramePosition;
};

// The controller of one of a team: it pauses with its agent, and tells the animator so in "Pause".
class MultipleAgentAnimatorController : public AgentAnimatorController {
public:
    static void Describe(Stage::Type<MultipleAgentAnimatorController>& type);

    Stage::Ref<GenericAgent> Agent() const { return m_agent; }
    void OnPause(bool paused);

private:
    void OnEnable() final;

    Stage::Ref<GenericAgent> m_agent;
    bool m_joined = false;
};

}  // namespace Wendrake
