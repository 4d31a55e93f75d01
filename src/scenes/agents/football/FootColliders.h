#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Contacts.h"

namespace Stage {
class StateMachine;
}

namespace Wendrake {

// A target on the pitch, which a fast ball pops. The scene's first three pops are reported to its state machines.
class FootColliders : public Stage::Component, public Stage::CollisionListener {
public:
    static void Describe(Stage::Type<FootColliders>& type);

    // Pops this target, and tells nobody.
    void ExplosionAll();
    // Hides the particles a second from now.
    void DesableParticules();

    void OnCollisionEnter(const Stage::Collision& collision) override;

    float vitesseMinimum = 0;  // what the ball's speed must exceed as it rebounds
    Stage::Ref<Stage::Object> particules;
    bool explosed = false;
    Stage::Ref<Stage::StateMachine> winLogic;
    Stage::Ref<Stage::StateMachine> logicTalk;
    Stage::SceneEvent onPop;

private:
    void OnCreate() override;
    void OnStart() override;

    void ReportScore() const;

    Stage::SequenceHandle m_hiding;
};

}  // namespace Wendrake
