#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"
#include "engine/physics/Contacts.h"

namespace Stage {
class NavAgent;
class StateMachine;
}  // namespace Stage

namespace Wendrake {

class CharacterMotor;

// Switches a walker's nav agent off once it has come to rest near a point, so that nobody jostles it there.
class SetObstacle : public Stage::Component {
public:
    static void Describe(Stage::Type<SetObstacle>& type);

    const Stage::Vec3& PosFocus() const { return m_pos; }
    // Also starts the watch.
    void SetPosFocus(Stage::Vec3 position);

    bool checkDistance = false;

private:
    void OnStart() override;
    void OnFrame() override;

    Stage::Vec3 m_pos;
    Stage::Ref<Stage::NavAgent> m_agent;
    Stage::Ref<CharacterMotor> m_characterMotor;
};

// A trigger volume round someone who speaks when the player walks up.
class TriggerFiction : public Stage::Component, public Stage::TriggerListener {
public:
    enum class Personnage { Enfant, Fabriquant };

    static void Describe(Stage::Type<TriggerFiction>& type);

    void OnTriggerEnter(Stage::Collider& other) override;

    Stage::Ref<Stage::StateMachine> talkLogic;
    Personnage personnage = Personnage::Enfant;
};

}  // namespace Wendrake
