/*
 * Moves the football by impulses on its rigid body, sounds its impacts and keeps its shadow below
 * it. Each physics step compares the position with the last one to learn which way the ball
 * travels, and the footballers read that direction to run along with it. The shadow records its
 * pose once, at creation, and works from that record every late frame.
 */
#include "scenes/agents/football/Ball.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/maths/Ground.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace Wendrake {
namespace {

using Stage::Vec3;

constexpr float fullVolumeSpeed = 10;
constexpr float restingHeight = 0.4f;
constexpr float shadowReach = 40;

}  // namespace

void Ball::Describe(Stage::Type<Ball>& type) {
    type.Field("onShoot", &Ball::onShoot)
        .Field("onHitSound", &Ball::onHitSound)
        .Operation("ResetSpeed", &Ball::ResetSpeed);
}

void Ball::OnCreate() {
    m_rigidbody = GetComponent<Stage::RigidBody>();
    m_audioSource = GetComponent<Stage::AudioSource>();
    m_lastPosition = Position();
}

Vec3 Ball::Position() const {
    return GetTransform().Position();
}

Vec3 Ball::Velocity() const {
    return m_rigidbody->Velocity();
}

void Ball::ResetSpeed() {
    m_rigidbody->SetVelocity(Vec3(0));
}

// The impulse adds to whatever speed the ball has, so Foot::Touch calls ResetSpeed first. The
// length of `direction` has no effect.
void Ball::Shoot(Vec3 direction, float strength) {
    onShoot.Raise();
    m_rigidbody->AddImpulse(Stage::Normalized(direction) * strength);
}

void Ball::OnPhysicsStep() {
    m_direction = Stage::Normalized(Stage::Horizontal(Position() - m_lastPosition));
    m_lastPosition = Position();
}

void Ball::OnCollisionEnter(const Stage::Collision& collision) {
    // The volume follows the speed of the impact: a relative speed of 5 gives 0.5.
    if (onHitSound) m_audioSource->PlayOneShot(onHitSound, Stage::Length(collision.relativeVelocity) / fullVolumeSpeed);
}

void BallShadow::Describe(Stage::Type<BallShadow>& type) {
    type.Field("ground", &BallShadow::ground)
        .Field("minMultipilcator", &BallShadow::minMultipilcator)
        .Field("distanceFromGround", &BallShadow::distanceFromGround);
}

void BallShadow::OnCreate() {
    const Stage::Transform& shadow = GetTransform();
    m_parent = shadow.Parent();
    m_startYPos = shadow.LocalPosition().y;
    m_startScale = shadow.LocalScale();
    m_startRot = shadow.Rotation();
}

void BallShadow::OnLateFrame() {
    Stage::Transform& shadow = GetTransform();
    const Vec3 ball = m_parent->Position();
    if (ball.y < restingHeight) {
        shadow.SetPosition(ball + Stage::Axis::up * m_startYPos);
        shadow.SetLocalScale(m_startScale);
    } else if (const auto hit = Stage::Physics::Raycast({ball, -Stage::Axis::up}, shadowReach, ground)) {
        // With the default fields a ball 7.5 above the ground is halfway, so the scale factor is
        // Lerp(1, 0.2, 0.5) = 0.6.
        const float height = Stage::Progress(hit->distance, distanceFromGround);
        shadow.SetPosition(hit->point);
        shadow.SetLocalScale(m_startScale * Stage::Lerp(1, minMultipilcator, height));
    }
    // Put back in every case, or the shadow would roll with its parent.
    shadow.SetRotation(m_startRot);
}

}  // namespace Wendrake
