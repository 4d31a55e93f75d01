/*
 * Turns a figure's movement into animator parameters each frame. The direction comes from how far
 * the model really moved since the last frame, the strength from the nav agent's velocity.
 * Subclasses add their part through hooks before and after the update. The team version also
 * follows its agent's pauses.
 */
#include "scenes/agents/AgentAnimatorController.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Ground.h"
#include "engine/navigation/NavAgent.h"
#include "scenes/agents/GenericAgent.h"

namespace Wendrake {
namespace {

const Stage::AnimatorName speedName = "Speed";
const Stage::AnimatorName zDirectionName = "ZDirection";
const Stage::AnimatorName xDirectionName = "XDirection";
const Stage::AnimatorName pauseName = "Pause";

}  // namespace

void AgentAnimatorController::OnCreate() {
    m_navMeshAgent = GetComponentInParents<Stage::NavAgent>();
    m_animator = GetComponent<Stage::Animator>();
    // Starting from the current position keeps the first frame from seeing a jump from the origin.
    m_lastFramePosition = GetTransform().Position();
    // Runs last, so a subclass finds the agent, animator and position already set.
    SpecificAwake();
}

void AgentAnimatorController::OnFrame() {
    SpecificPreUpdate();
    const Stage::Transform& model = GetTransform();
    const Stage::Vec3 movement = Stage::Normalized(Stage::Horizontal(model.Position() - m_lastFramePosition));
    const float angle = Stage::Radians(Stage::SignedAngle(movement, model.Forward(), Stage::Axis::up));
    const float speed = Stage::Length(m_navMeshAgent->Velocity());
    GetDesiredLookAtDirection();
    m_animator->SetFloat(speedName, speed);
    // Splits the speed into a part along the model's facing and a part across it: at speed 2,
    // moving straight ahead gives 2 and 0, and moving at 60 degrees to the facing gives 1 along
    // and about 1.73 across.
    m_animator->SetFloat(zDirectionName, std::cos(angle) * speed);
    m_animator->SetFloat(xDirectionName, std::sin(angle) * speed);
    SpecificPostUpdate();
    // Stored after SpecificPostUpdate, so both hooks still see the previous frame's position.
    m_lastFramePosition = model.Position();
}

void MultipleAgentAnimatorController::Describe(Stage::Type<MultipleAgentAnimatorController>& type) {
    type.Field("m_agent", &MultipleAgentAnimatorController::m_agent)
        .Operation("OnPause", &MultipleAgentAnimatorController::OnPause);
}

void MultipleAgentAnimatorController::OnEnable() {
    if (!m_agent) m_agent = GetComponentInParents<GenericAgent>();
    // OnPause switches this component off and on, so enabling can happen many times; m_joined
    // keeps the handler from being joined twice. Without an agent, the next enabling tries again.
    if (!m_agent || m_joined) return;
    m_agent->onPause.Join(this, &MultipleAgentAnimatorController::OnPause);
    m_joined = true;
}

void MultipleAgentAnimatorController::OnPause(bool paused) {
    SetEnabled(!paused);
    Animator()->SetBool(pauseName, paused);
}

}  // namespace Wendrake
