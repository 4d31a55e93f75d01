#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Animator;
class NavAgent;
class Renderer;
class StateMachine;
}  // namespace Stage

namespace Wendrake {

class PlayerController;
class RabbitTerrier;

// Runs from the player, from burrow to burrow, until it is caught.
class RabbitBehaviour : public Stage::Component {
public:
    static void Describe(Stage::Type<RabbitBehaviour>& type);

    void Hide();
    void Reveal();

    Stage::Ref<PlayerController> player;
    std::vector<Stage::Ref<RabbitTerrier>> terriers;
    Stage::Ref<Stage::NavAgent> agent;
    Stage::Ref<Stage::Animator> animator;
    Stage::Ref<Stage::Renderer> renderer;
    Stage::Ref<Stage::StateMachine> rabbitFSM;  // optional: hears "RabbitDig" and "RabbitRun"
    float anglePower = 1;                       // how much it shuns burrows on the player's side
    float playerDistPower = 1;                  // has no effect
    float terrierDistPower = 1;                 // how much it prefers near burrows
    Stage::SceneEvent OnCatchRabbit;
    float catchDistance = 0.5f;
    bool catched = false;

private:
    void OnAuthoringReset() override;
    void OnFrame() override;

    static float customPow(float value, float power);
    float Score(RabbitTerrier& terrier, const Stage::Vec3& toPlayer) const;
    Stage::Ref<RabbitTerrier> ChooseBurrow(const Stage::Vec3& toPlayer);
    Stage::Vec3 StepAway(const Stage::Vec3& toPlayer) const;
};

// A burrow. It shelters the rabbit for two seconds at most, and is then of no use for four times as long.
class RabbitTerrier : public Stage::Component {
public:
    static constexpr float unusable = -1;

    static void Describe(Stage::Type<RabbitTerrier>& type);

    // Worked out once a frame.
    bool IsPlayerNear();

    bool containRabbit() const { return m_containRabbit; }
    void ContainRabbit(bool value);
    void OnRabbitEnter() { rabbit->Hide(); }
    void OnRabbitExit() { rabbit->Reveal(); }

    float attractivity() const { return m_attractivity; }
    void SetAttractivity(float value);

    Stage::Ref<PlayerController> Player;
    Stage::Ref<RabbitBehaviour> rabbit;
    float playerDetectionRange = 0;

private:
    void OnFrame() override;

    std::optional<bool> m_playerNear;
    float m_occupationTime = 0;
    float m_attractivity = 0;
    bool m_containRabbit = false;
};

}  // namespace Wendrake
