/*
 * Alternates a bird between rest and flight on one timer that both states share. SetFlying starts
 * either state: it resets the elapsed time and works out how long the state lasts. OnFrame
 * advances the timer and moves the bird along its arc, or makes it take off once the rest is over.
 * Flee has to set the origin and the target before it calls SetFlying, which derives the flight's
 * duration from them.
 */
#include "engine/motion/Bird.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"

namespace Stage {

void Bird::Describe(Type<Bird>& type) {
    type.Field("perches", &Bird::perches)
        .Field("restTime", &Bird::restTime)
        .Field("speed", &Bird::speed)
        .Field("flightHeight", &Bird::flightHeight)
        .Field("onTakeOff", &Bird::onTakeOff)
        .Operation("Flee", &Bird::Flee);
}

void Bird::OnCreate() {
    m_home = m_place = GetTransform().Position();
    SetFlying(false);
}

void Bird::OnFrame() {
    m_elapsed += Time::Delta();
    if (m_isFlying) {
        Fly();
    } else if (m_elapsed >= m_duration) {
        Flee();
    }
}

void Bird::Flee() {
    if (m_isFlying) return;
    m_origin = GetTransform().Position();
    m_place = ChoosePlace();
    // The target is taken at the bird's own height, so that it turns without pitching.
    GetTransform().LookAt({m_place.x, m_origin.y, m_place.z});
    SetFlying(true);
    onTakeOff.Raise();
}

// With nowhere to go, it flutters up and comes down again.
Vec3 Bird::ChoosePlace() const {
    std::vector<Vec3> places{m_home};
    for (const Ref<Transform>& perch : perches) places.push_back(perch->Position());
    for (const Ref<Bird>& bird : FindComponents<Bird>()) {
        // A place counts as taken from take-off on, since m_place is set before the flight.
        std::erase_if(places, [&](const Vec3& place) { return Same(place, bird->m_place); });
    }
    return places.empty() ? m_place : places[Random::Range(0, static_cast<int>(places.size()))];
}

void Bird::Fly() {
    const float progress = Progress(m_elapsed, m_duration);
    // The sine is 0 at both ends and 1 halfway, so the arc peaks at flightHeight.
    const Vec3 lift = Axis::up * (flightHeight * std::sin(pi * progress));
    GetTransform().SetPosition(Lerp(m_origin, m_place, SmoothStep(0, 1, progress)) + lift);
    if (progress >= 1) SetFlying(false);
}

void Bird::SetFlying(bool isFlying) {
    m_isFlying = isFlying;
    m_elapsed = 0;
    // Climb and descent count as distance: 12 across at height 3 and speed 6 takes (12 + 6) / 6 =
    // 3 seconds.
    m_duration = isFlying ? (Distance(m_origin, m_place) + 2 * flightHeight) / speed : restTime.Pick(Random::Shared());
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetBool("Flying", isFlying);
}

}  // namespace Stage
