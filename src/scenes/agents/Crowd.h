#pragma once

#include "scenes/agents/AgentAnimatorController.h"
#include "scenes/agents/AgentsManager.h"

namespace Wendrake {

struct CrowdAgentSettings : AgentSettings {
    enum class Behaviour { Fleeing, Chasing, Both, Circle, Immobile };

    static void Describe(Stage::Type<CrowdAgentSettings>& type);

    bool canChase() const { return behaviour != Behaviour::Fleeing && behaviour != Behaviour::Immobile; }
    bool canFlee() const { return behaviour != Behaviour::Chasing && behaviour != Behaviour::Immobile; }

    Stage::Ref<Stage::Transform> focusPoint;
    bool moveTowardsFocusPoint = true;
    bool keepLookingAtFocusPoint = false;
    float agentsAvoidanceWeight = 1;
    float focusWeight = 0.7f;
    float baseSpeed = 6;
    float fleeSpeed = 15;  // right at the focus
    float acceleration = 13;
    float angularSpeed = 160;
    float lookAtAttenuation = 3;  // per second
    float minDistanceBetweenAgents = 1.5f;
    float minDistanceFromFocus = 8;    // the ring's radius
    float distanceFromFocusRange = 2;  // how far from the ring, or from its place on it, an agent is content
    Behaviour behaviour = Behaviour::Both;
};

// Onlookers who keep a ring round a focus point.
class Crowd : public AgentsManager {
public:
    static void Describe(Stage::Type<Crowd>& type);

    void SetState(CrowdAgentSettings::Behaviour behaviour) { m_settings.behaviour = behaviour; }
    void SetImmobile() { SetState(CrowdAgentSettings::Behaviour::Immobile); }

private:
    const AgentSettings& GetSettings() const override { return m_settings; }

    CrowdAgentSettings m_settings;
};

// One of a crowd: it closes in, backs away, keeps apart from the others, and turns to watch.
class CrowdAgent : public ExtendedGenericAgent {
public:
    static void Describe(Stage::Type<CrowdAgent>& type);

    // Empty until the crowd is launched.
    Stage::Ref<Stage::Transform> focusPoint() const { return m_focusPoint; }
    void SetDestination(Stage::Vec3 destination);

private:
    void SpecificInit(const AgentSettings& settings, const Others& others) override;
    void OnFrame() override;

    Stage::Vec3 FocusDirection(const CrowdAgentSettings& settings, const Stage::Vec3& toFocus) const;
    Stage::Vec3 CircleDirection(const CrowdAgentSettings& settings, const Stage::Vec3& toFocus) const;

    Stage::Ref<Stage::Transform> m_focusPoint;
};

class CrowdAgentAnimatorController : public MultipleAgentAnimatorController {
public:
    Stage::Vec3 GetDesiredLookAtDirection() const override;
};

}  // namespace Wendrake
