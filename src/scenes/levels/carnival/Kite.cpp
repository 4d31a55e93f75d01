/*
 * Flies a kite as if on a string. Each frame OnFrame compares the focus with the hand, lets Pull
 * move the focus when the string is too short, then steers the body towards it by velocity and
 * draws the string with particles. The trigger callbacks keep the list of volumes that Repulsion
 * turns into a push, which is worked out only during a pull and kept until the next. The two
 * smaller components watch a volume for kites and move an object along a path.
 */
#include "scenes/levels/carnival/Kite.h"

#include "engine/Stage.h"
#include "engine/maths/Ground.h"
#include "engine/motion/NamedPath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Wendrake {
namespace {

using Stage::Vec3;

constexpr std::string_view kiteTag = "Kite";
constexpr std::string_view pushingTag = "KiteCollide";

constexpr float leastPullDistance = 1;
constexpr float greatestPushedDistance = 10;  // a kite left farther behind is pulled through everything
constexpr float focusAttraction = 2;          // a second
constexpr float pushStrength = 5;
constexpr float nearestPushDistance = 1;

constexpr float latestPhase = 10;
constexpr float sidewaysSwayRate = 2;  // radians a second
constexpr float upwardSwayRate = 1;
constexpr float sidewaysWobble = 0.005f;  // a frame
constexpr float upwardWobble = 0.0015f;
constexpr float stringSway = 0.03f;
constexpr float stringGap = 1.25f;  // between the hand and the first particle

}  // namespace

void Kite::Describe(Stage::Type<Kite>& type) {
    type.Field("targetAvatar", &Kite::targetAvatar)
        .Field("avatarHand", &Kite::avatarHand)
        .Field("maxDistance", &Kite::maxDistance)
        .Field("speed", &Kite::speed)
        .Field("yDistance", &Kite::yDistance)
        .Field("particules", &Kite::particules)
        .Field("yParticlesOffset", &Kite::yParticlesOffset)
        .Field("meshGo", &Kite::meshGo);
}

void Kite::OnEnable() {
    PlaceAboveHand();
}

void Kite::OnStart() {
    PlaceAboveHand();
    m_particleSystem = particules->GetComponent<Stage::ParticleSystem>();
    m_rb = GetComponent<Stage::RigidBody>();
    // It keeps the way it faces until the string first pulls it round.
    m_targetOrientation = GetTransform().Rotation();
    m_randomOffsetTime = Stage::Random::Range(0.f, latestPhase);
}

Vec3 Kite::AboveHand() const {
    return avatarHand->Position() + Stage::Axis::up * yDistance;
}

void Kite::PlaceAboveHand() {
    // Focus and kite are set to the same point straight above the hand, so the horizontal distance
    // starts at 0 and nothing pulls until the hand moves off.
    m_positionFocus = AboveHand();
    GetTransform().SetPosition(m_positionFocus);
    particules->GetTransform().SetPosition(targetAvatar->GetTransform().Position());
}

void Kite::OnFrame() {
    // Only the ground distance counts, so the kite's height uses up none of maxDistance.
    const float distance = Stage::Length(Stage::Horizontal(m_positionFocus - avatarHand->Position()));
    // The least distance matters for strings shorter than 1: with maxDistance at 0, each small
    // movement of the hand would otherwise pull.
    if (distance > leastPullDistance && distance > maxDistance) Pull(distance);

    Stage::Transform& kite = GetTransform();
    kite.SetRotation(Stage::Lerp(kite.Rotation(), m_targetOrientation, Stage::Time::Delta()));
    // The speed falls as the kite nears its focus: 3 away it flies at 6 a second. With a push it
    // comes to rest off the focus by half the push, where the two cancel out.
    m_rb->SetVelocity((m_positionFocus - kite.Position()) * focusAttraction - m_repulsForce);

    Stage::Transform& mesh = meshGo->GetTransform();
    const Vec3 wobble(Sway(sidewaysSwayRate) * sidewaysWobble, Sway(upwardSwayRate) * upwardWobble, 0);
    // The steps add up, so the mesh swings much wider than one of them: at 60 frames a second,
    // 0.005 * sin(2t) carries it about 0.15 to either side of its middle.
    mesh.SetPosition(mesh.Position() + wobble);
    StretchString();
}

void Kite::Pull(float distance) {
    const Stage::Transform& kite = GetTransform();
    // The new focus is measured from where the kite is now, not from the old focus. With a
    // maxDistance of 3 and a distance of 5 it lies 2 from the kite, in the direction from the old
    // focus to the point above the hand.
    m_positionFocus = kite.Position() + Stage::Normalized(AboveHand() - m_positionFocus) * (distance - maxDistance);
    m_repulsForce = distance > greatestPushedDistance ? Vec3(0) : Repulsion();
    // Turns the kite from its present facing to the avatar's; OnFrame then eases towards this over
    // many frames.
    m_targetOrientation =
        Stage::FromToRotation(kite.Forward(), targetAvatar->GetTransform().Forward()) * kite.Rotation();
}

Vec3 Kite::Repulsion() const {
    Vec3 sum;
    for (const Stage::Ref<Stage::Object>& volume : m_collidersApplyingForces) {
        // Entries are not null when they go in, so an empty one has lost its object since.
        if (!volume) continue;
        const Vec3 toVolume = volume->GetTransform().Position() - GetTransform().Position();
        // The sum points towards the volumes and OnFrame subtracts it, which makes it a push away.
        // A volume 2 away adds 2.5; from 1 inwards it stays at 5 instead of growing without limit.
        sum += Stage::Normalized(toVolume) * pushStrength / std::max(Stage::Length(toVolume), nearestPushDistance);
    }
    return sum;
}

float Kite::Sway(float radiansPerSecond) const {
    // The random phase keeps several kites from swaying together, while one kite's mesh and
    // string, using the same rate sideways, stay in time.
    return static_cast<float>(std::sin(Stage::Time::Now() * radiansPerSecond + m_randomOffsetTime));
}

void Kite::StretchString() {
    const Vec3 kite = GetTransform().Position();
    const Vec3 along = Stage::Normalized(kite - avatarHand->Position());
    const Vec3 start = avatarHand->Position() + along * stringGap;
    particules->GetTransform().SetPosition(start);
    particules->GetTransform().SetRotation(Stage::LookRotation(along));
    // A particle lives for one second, so a speed equal to the distance takes it just as far as
    // the kite: with the kite 6.25 from the hand, it starts at 1.25 and flies at 5.
    m_particleSystem->startSpeed = Stage::Distance(start, kite);
    m_particleSystem->velocityOverLifetime.enabled = true;
    m_particleSystem->velocityOverLifetime.velocity.x = Sway(sidewaysSwayRate) * stringSway;
}

void Kite::OnTriggerEnter(Stage::Collider& other) {
    if (other.GetObject().HasTag(pushingTag)) m_collidersApplyingForces.emplace_back(&other.GetObject());
}

void Kite::OnTriggerExit(Stage::Collider& other) {
    // No tag test is needed, since erasing an object that was never listed does nothing.
    std::erase(m_collidersApplyingForces, Stage::Ref(&other.GetObject()));
}

void KiteColliders::Describe(Stage::Type<KiteColliders>& type) {
    type.Field("kite", &KiteColliders::kite);
}

void KiteColliders::OnTriggerEnter(Stage::Collider& other) {
    if (other.GetObject().HasTag(kiteTag)) kite = other.GetComponent<Kite>();
}

void KiteColliders::OnTriggerExit(Stage::Collider& other) {
    if (!other.GetObject().HasTag(kiteTag)) return;
    // One kite is remembered at a time: a later one replaces it, and whichever kite leaves clears
    // it.
    kite = nullptr;
    other.GetTransform().SetPosition(Vec3(0));
}

void stringKite::Describe(Stage::Type<stringKite>& type) {
    type.Field("pathName", &stringKite::pathName).Field("time", &stringKite::time);
}

void stringKite::OnStart() {
    StartSequence(Stage::MoveAlongPath(&GetTransform(), Stage::NamedPath::Find(pathName), time, Stage::EaseInOutSine));
}

}  // namespace Wendrake
