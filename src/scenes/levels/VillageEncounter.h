#pragma once

#include <limits>
#include <vector>

#include "engine/audio/MixerParts.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Animator;
class AudioClip;
class RigidBody;
}  // namespace Stage

namespace Wendrake {

class CharacterMotor;
class Interactable;
class PlayerController;

// Walks the player to its own place, where villagers and a child gather on an arc and throw stones. The player roars
// or throws one back at the child; either way the villagers run off to where they came from.
class VillageEncounter : public Stage::Component {
public:
    enum class EncounterStep {
        Disabled,
        PlayerApproach,
        VillagersApproach,
        VillagerStoning,
        WaitInteractor,
        Roaring,
        Attacking,
        VillagersFlee,
        Ended,
    };

    static void Describe(Stage::Type<VillageEncounter>& type);

    void Launch();
    // The two choices.
    void OnRoarMethod();
    void OnAttackMethod();

    EncounterStep step() const { return m_step; }
    // A villager's slot. The slots stop one short of the arc's end.
    Stage::Vec3 GetCircledPos(int index) const;

    void OnDrawAids(Stage::Aids& aids) override;

    int numberOfVillagers = 1;
    float arcAngleStart = 0;  // degrees, from +x towards +z
    float arcAngle = 180;
    float arcSize = 5;
    float villagerPositionRandom = 0;
    Stage::Ref<Stage::Transform> villagersSpawnPoint;
    float SpawnPointRandom = 3;  // they appear and vanish within this of the spawn point

    Stage::SceneEvent OnStarted;  // "OnStart" in scenes
    Stage::SceneEvent OnPlayerArrived;
    Stage::SceneEvent OnVillagersArrived;
    Stage::SceneEvent OnChoiceAppear;
    Stage::SceneEvent OnAttack;
    Stage::SceneEvent OnRoar;

    Stage::Ref<CharacterMotor> player;
    std::vector<Stage::Ref<Stage::Object>> villagersPrefabs;
    Stage::Ref<Stage::Object> childPrefab;
    Stage::Ref<Stage::Object> stonePrefab;
    Stage::Ref<Interactable> interactableRoarAttack;

    Stage::Resource<Stage::AudioClip> AngerCrowdSound;
    Stage::MixerGroup AngerGroup;
    Stage::Resource<Stage::AudioClip> roarSound;
    Stage::MixerGroup roarGroup;

private:
    struct Actor {
        // From where it is now.
        void WatchHeadway() {
            closest = std::numeric_limits<float>::infinity();
            sinceHeadway = 0;
        }

        Stage::Ref<CharacterMotor> motor;
        Stage::Ref<Stage::Animator> animator;
        float timer = 0;  // until a villager's next gesture, or until it turns to flee
        // How close its way to the arc has come, and the seconds since it last came closer.
        float closest = std::numeric_limits<float>::infinity();
        float sinceHeadway = 0;
    };

    struct Countdown {
        // True the first time in a step that it is found to have run out.
        bool Fire() { return remaining <= 0 && !std::exchange(hasFired, true); }

        float remaining = 0;
        bool hasFired = false;
    };

    void OnAuthoringEdit() override;
    void OnCreate() override;
    void OnFrame() override;

    Actor Spawn(const Stage::Object& original);
    void EnterStep();
    void RunStep();

    void BringOutVillagers();
    void StartCrowdSound();
    void Gather();
    void SendToArc();
    void SettleIfStuck(Actor& villager) const;
    void Threaten(Actor& villager);
    void Attack();
    void StartFlight();
    void Flee();
    void Flee(Actor& villager);
    bool IsAtSpawnPoint(const Actor& actor) const;
    void End();

    Actor m_player;
    Stage::Ref<PlayerController> m_playerController;
    std::vector<Actor> m_villagers;
    Actor m_child;
    Stage::Ref<Stage::RigidBody> m_throwingStone;
    Countdown m_timer;
    Countdown m_secondaryTimer;
    EncounterStep m_step = EncounterStep::Disabled;
    EncounterStep m_previousStep = EncounterStep::Disabled;
};

}  // namespace Wendrake
