#pragma once

#include <vector>

#include "scenes/levels/carnival/Danseur.h"

namespace Stage {
class StateMachine;
}

namespace Wendrake {

// The carnival's dance: six pairs take the floor one by one, and it is won when they all dance.
class ActiviteDanse : public Stage::Component {
public:
    static void Describe(Stage::Type<ActiviteDanse>& type);

    // Brings the camera to the floor.
    void StartActivity();
    // From now on a pair comes at each interval, until the player fails.
    void StartAddDanseurs();
    // Calls one of the waiting pairs.
    void AddDanseurs();
    // The player has failed: one of the dancing pairs leaves.
    void SupprDanseurs();
    void SupprAllDanseurs();
    void EndActivite();

    bool AllDance() const;

    std::vector<Stage::Ref<Danseur>> danseurs;  // twelve, each next to its partner
    float timeAddDanseur = 0;                   // seconds between two pairs
    Stage::Ref<Stage::StateMachine> camFSM;
    Stage::Ref<Stage::StateMachine> EndActivity;  // optional
    bool playerFailed = false;

private:
    void OnStart() override;
    void OnFrame() override;

    Stage::Sequence AddAtIntervals();
    void SendAnyPair(Binome::State from, Danseur::State to);

    std::vector<std::shared_ptr<Binome>> m_binomes;
    double m_lastTimeAddDanseur = 0;
    Stage::SequenceHandle m_adder;
};

}  // namespace Wendrake
