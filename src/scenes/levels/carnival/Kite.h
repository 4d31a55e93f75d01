#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Rotations.h"
#include "engine/physics/Contacts.h"

namespace Stage {
class ParticleSystem;
class RigidBody;
}  // namespace Stage

namespace Wendrake {

// Beside a rigid body: hovers at a focus above a character's hand, which the string drags along when it runs out.
// Volumes tagged "KiteCollide" push it away.
class Kite : public Stage::Component, public Stage::TriggerListener {
public:
    static void Describe(Stage::Type<Kite>& type);

    void OnTriggerEnter(Stage::Collider& other) override;
    void OnTriggerExit(Stage::Collider& other) override;

    Stage::Ref<Stage::Object> targetAvatar;
    Stage::Ref<Stage::Transform> avatarHand;
    float maxDistance = 0;                 // the string's length along the ground
    float yDistance = 0;                   // its height above the hand
    Stage::Ref<Stage::Object> particules;  // draws the string, with particles that live for a second
    Stage::Ref<Stage::Object> meshGo;      // what is seen of it
    // Scenes may give these two, to no effect.
    float speed = 0;
    float yParticlesOffset = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void PlaceAboveHand();
    Stage::Vec3 AboveHand() const;
    void Pull(float distance);
    Stage::Vec3 Repulsion() const;
    float Sway(float radiansPerSecond) const;
    void StretchString();

    Stage::Ref<Stage::RigidBody> m_rb;
    Stage::Ref<Stage::ParticleSystem> m_particleSystem;
    Stage::Vec3 m_positionFocus;
    Stage::Quat m_targetOrientation;
    Stage::Vec3 m_repulsForce;  // towards the volumes, as of the last pull
    float m_randomOffsetTime = 0;
    std::vector<Stage::Ref<Stage::Object>> m_collidersApplyingForces;
};

// A trigger volume that knows which kite is inside it, and sends one that leaves to the world's origin.
class KiteColliders : public Stage::Component, public Stage::TriggerListener {
public:
    static void Describe(Stage::Type<KiteColliders>& type);

    void OnTriggerEnter(Stage::Collider& other) override;
    void OnTriggerExit(Stage::Collider& other) override;

    Stage::Ref<Kite> kite;
};

// Carries its object along a named path, once, when it starts.
class stringKite : public Stage::Component {
public:
    static void Describe(Stage::Type<stringKite>& type);

    std::string pathName;
    float time = 0;  // seconds

private:
    void OnStart() override;
};

}  // namespace Wendrake
