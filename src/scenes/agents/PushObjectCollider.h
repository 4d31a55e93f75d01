#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/physics/Contacts.h"

namespace Stage {
class RigidBody;
}

namespace Wendrake {

class CharacterMotor;

// Beside a box or sphere trigger volume: pushes the loose things and the walkers inside it, gently at first.
class PushObjectCollider : public Stage::Component, public Stage::TriggerListener {
public:
    enum class ColliderType { Box, Sphere };
    enum class PushType {
        Directional,  // along its forward direction
        Spherical,    // away from its position
    };

    static void Describe(Stage::Type<PushObjectCollider>& type);

    void OnTriggerEnter(Stage::Collider& other) override;
    void OnTriggerExit(Stage::Collider& other) override;

    ColliderType colliderType = ColliderType::Box;  // follows the collider, if there is one
    PushType pushType = PushType::Directional;
    Stage::LayerMask layerMask;
    std::vector<std::string> tagConstraints;  // an object's tag must be every one of them
    float power = 1;                          // an acceleration for things, a speed for walkers
    float powerAcceleraion = 1;               // the share of the power that is gained in a second

private:
    struct PushedObject {
        void Push(Stage::Vec3 force);
        void Release() const;

        Stage::Ref<Stage::RigidBody> rigidbody;
        bool hasAgent = false;
        Stage::Ref<CharacterMotor> motor;
        bool kinematic = false;  // as it came
        float acceleration = 0;
        float accelerationValue = 0;  // 0..1
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::vector<Stage::Ref<Stage::Collider>> Overlapping() const;
    // Empty for what is not to be pushed.
    Stage::Ref<Stage::RigidBody> AcceptedBody(const Stage::Collider& collider) const;
    void Add(const Stage::Collider& collider);

    std::vector<PushedObject> m_objectsInside;
};

}  // namespace Wendrake
