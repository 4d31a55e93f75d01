#pragma once

#include "engine/machines/Action.h"

namespace Stage {
class NavAgent;
}

namespace Wendrake {
class CharacterMotor;
class PlayerController;
}  // namespace Wendrake

// Actions that freeze, move and steer characters.
namespace Wendrake::Loomwork::Actions {

// Takes the controls from the player, or gives them back. Without a player it never finishes.
class StopPlayer : public Stage::Action {
public:
    static void Describe(Stage::Type<StopPlayer>& type);

    Stage::Var<bool> CanMove = false;
    Stage::Var<bool> stopWalk = true;

private:
    void OnEnter() override;

    Stage::Ref<PlayerController> m_player;
};

// Puts a character somewhere else at once, on the nav mesh if it walks on one.
class TeleportActor : public Stage::Action {
public:
    static void Describe(Stage::Type<TeleportActor>& type);

    Stage::Var<bool> teleportPlayer = true;
    Stage::Var<Stage::Ref<CharacterMotor>> targetToMove;
    Stage::Var<Stage::Ref<Stage::Transform>> targetPosition;
    Stage::Var<bool> copyRotation = true;

private:
    void OnEnter() override;
};

// Has a character step back from something and face away from it. Another destination ends it.
class TurnBack : public Stage::Action {
public:
    static void Describe(Stage::Type<TurnBack>& type);

    Stage::Var<Stage::Ref<CharacterMotor>> characterMotor;
    Stage::Var<Stage::Ref<Stage::Object>> target;  // the machine's own object when unset
    Stage::Var<float> backDistance = 0.5f;
    Stage::Var<bool> disablePlayerDuring = false;

private:
    void OnEnter() override;
    void OnFrame() override;
    void OnExit() override { LetGo(); }

    void End();
    void LetGo();
    void EnablePlayer(bool enabled) const;

    Stage::Ref<CharacterMotor> m_motor;
};

// Chooses the nav areas that an agent may walk on.
class SetNavmeshMask : public Stage::Action {
public:
    static void Describe(Stage::Type<SetNavmeshMask>& type);

    Stage::Var<Stage::Ref<Stage::NavAgent>> navmeshAgent;
    Stage::Var<int> mask;

private:
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions
