#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class NavAgent;
}

namespace Wendrake {

// The base of the tuning record that a manager owns and all of its agents read.
struct AgentSettings {
    virtual ~AgentSettings() = default;
};

// A manager's record as its agents hold it: later changes show through, and it cannot be read once the manager is gone.
class SharedAgentSettings {
public:
    SharedAgentSettings() = default;
    SharedAgentSettings(Stage::Component& owner, const AgentSettings& record) : m_owner(&owner), m_record(&record) {}

    // Throws `MissingReference` without an owner.
    const AgentSettings& Get() const;
    explicit operator bool() const { return static_cast<bool>(m_owner); }

private:
    Stage::Ref<Stage::Component> m_owner;
    const AgentSettings* m_record = nullptr;
};

// One of a team of walking characters, beside its nav agent. It is idle until its manager launches it.
class GenericAgent : public Stage::Component {
public:
    using Others = std::vector<Stage::Ref<Stage::Transform>>;

    static void Describe(Stage::Type<GenericAgent>& type);

    Stage::Ref<Stage::NavAgent> NavMeshAgent() const { return m_agent; }
    const Others& GetOthers() const { return m_others; }
    // It has its settings, paused or not.
    bool IsLaunched() const { return static_cast<bool>(m_settings); }

    void Init(const SharedAgentSettings& settings, Others others);
    void SetPause(bool pause);
    void AddOther(Stage::Ref<Stage::Transform> other);
    void RemoveOther(Stage::Ref<Stage::Transform> other);

    Stage::Event<bool> onPause;
    // Its place in its manager's list, and that list's length. Both are still -1 in the launch at the start.
    int index = -1;
    int maxIndex = -1;

protected:
    virtual void SpecifiAwake() {}
    virtual void SpecificInit(const AgentSettings& /*settings*/, const Others& /*others*/) {}

    // Throws when the agent has no manager, or one of another kind.
    template <std::derived_from<AgentSettings> Kind>
    const Kind& SettingsAs() const {
        return dynamic_cast<const Kind&>(m_settings.Get());
    }

private:
    void OnCreate() final;

    Stage::Ref<Stage::NavAgent> m_agent;
    Others m_others;
    SharedAgentSettings m_settings;
};

// An agent that can keep its distance from its team mates.
class ExtendedGenericAgent : public GenericAgent {
public:
    // A unit vector away from those that stand closer than the distance; zero when none does.
    Stage::Vec3 GetAgentsAvoidanceDirection(float minDistanceBetweenAgents) const;
};

}  // namespace Wendrake
