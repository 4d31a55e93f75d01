#pragma once

#include <array>

#include "engine/core/Component.h"

namespace Stage {
class Animator;
class NavAgent;
class NavObstacle;
}  // namespace Stage

namespace Wendrake {

class ActiviteDanse;
class Binome;
class CharacterMotor;

// A dancer, who walks between a place to wait and a place to dance. The first child of its object is the one that
// walks, with a nav agent, and a nav obstacle for while it waits.
class Danseur : public Stage::Component {
public:
    enum class State { Waiting, Dance, GoingToDance, GoingToWait };

    static void Describe(Stage::Type<Danseur>& type);

    State GetState() const { return m_state; }
    // Ignored while it is inactive, and before it has started.
    void SwitchState(State state);

    Stage::Ref<Stage::Animator> animator;
    Stage::Ref<CharacterMotor> characterMotor;
    Stage::Ref<Stage::Transform> posDance;
    Stage::Ref<Stage::Transform> posWait;
    Stage::Ref<Stage::Object> human;
    std::shared_ptr<Binome> binome;  // given by the activity

private:
    void OnStart() override;
    void OnFrame() override;

    bool HasReached(const Stage::Transform& place) const;
    void SetStanding(bool standing);

    Stage::Ref<Stage::NavAgent> m_agent;
    Stage::Ref<Stage::NavObstacle> m_obstacle;
    State m_state = State::Waiting;
};

// Two dancers who come and go together.
class Binome {
public:
    enum class State { Wait, Dance, Move };

    Binome(std::array<Stage::Ref<Danseur>, 2> danseurs, Stage::Ref<ActiviteDanse> activiteDanse)
        : m_danseurs(danseurs), m_activiteDanse(activiteDanse) {}

    State GetState() const { return m_state; }
    void Send(Danseur::State state);
    // One of the two has set out, or arrived.
    void CheckDanseursState(Danseur::State entered);

private:
    std::array<Stage::Ref<Danseur>, 2> m_danseurs;
    Stage::Ref<ActiviteDanse> m_activiteDanse;
    State m_state = State::Wait;
};

}  // namespace Wendrake
