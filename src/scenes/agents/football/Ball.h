#pragma once

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Rotations.h"
#include "engine/physics/Contacts.h"

namespace Stage {
class AudioClip;
class AudioSource;
class RigidBody;
}  // namespace Stage

namespace Wendrake {

// The football, beside its rigid body and the source of its sound.
class Ball : public Stage::Component, public Stage::CollisionListener {
public:
    static void Describe(Stage::Type<Ball>& type);

    Stage::Vec3 Position() const;
    Stage::Vec3 Velocity() const;
    // Along the ground, over the last physics step; zero at rest.
    const Stage::Vec3& Direction() const { return m_direction; }

    void ResetSpeed();
    // `strength` is an impulse.
    void Shoot(Stage::Vec3 direction, float strength);

    void OnCollisionEnter(const Stage::Collision& collision) override;

    Stage::SceneEvent onShoot;
    Stage::Resource<Stage::AudioClip> onHitSound;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Stage::Ref<Stage::RigidBody> m_rigidbody;
    Stage::Ref<Stage::AudioSource> m_audioSource;
    Stage::Vec3 m_lastPosition;
    Stage::Vec3 m_direction;
};

// On a child of the ball: stays flat on the ground below it, and shrinks as the ball rises.
class BallShadow : public Stage::Component {
public:
    static void Describe(Stage::Type<BallShadow>& type);

    Stage::LayerMask ground;
    float minMultipilcator = 0.2f;  // of its scale, from `distanceFromGround` up
    float distanceFromGround = 15;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Stage::Ref<Stage::Transform> m_parent;
    float m_startYPos = 0;
    Stage::Vec3 m_startScale;
    Stage::Quat m_startRot;
};

}  // namespace Wendrake
