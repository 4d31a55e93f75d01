/*
 * Steers a rabbit each frame to the burrow with the best score, or a step away from the player
 * when none is worth running to. The rabbit asks every burrow in its list for the player's
 * nearness, gives it a score, and tells it whether the rabbit is inside; the burrow answers a
 * change by calling Hide or Reveal on the rabbit. A burrow's own frame counts its occupation time,
 * which can turn any score into unusable and so drives the rabbit out.
 */
#include "scenes/levels/RabbitChase.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/machines/StateMachine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Renderer.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake {
namespace {

using Stage::Ref;
using Stage::Vec3;

constexpr float attractivityMultiplyer = 100;
constexpr float leastWorthwhileScore = 1;
// Between these distances from the player, the rabbit cares less and less which way it runs.
constexpr float panicDistance = 1;
constexpr float safeDistance = 10;
constexpr float halfTurn = 180;
constexpr float entryDistance = 0.5f;
constexpr float stepLength = 1;

constexpr float timeInTerrier = 2;  // seconds
constexpr float recoveryRate = 0.25f;

}  // namespace

void RabbitBehaviour::Describe(Stage::Type<RabbitBehaviour>& type) {
    type.Field("player", &RabbitBehaviour::player)
        .Field("terriers", &RabbitBehaviour::terriers)
        .Field("agent", &RabbitBehaviour::agent)
        .Field("animator", &RabbitBehaviour::animator)
        .Field("renderer", &RabbitBehaviour::renderer)
        .Field("rabbitFSM", &RabbitBehaviour::rabbitFSM)
        .Field("anglePower", &RabbitBehaviour::anglePower)
        .Field("playerDistPower", &RabbitBehaviour::playerDistPower)
        .Field("terrierDistPower", &RabbitBehaviour::terrierDistPower)
        .Field("OnCatchRabbit", &RabbitBehaviour::OnCatchRabbit)
        .Field("catchDistance", &RabbitBehaviour::catchDistance)
        .Operation("Hide", &RabbitBehaviour::Hide)
        .Operation("Reveal", &RabbitBehaviour::Reveal);
}

void RabbitBehaviour::OnAuthoringReset() {
    agent = GetComponent<Stage::NavAgent>();
    animator = GetComponentInChildren<Stage::Animator>();
    renderer = GetComponentInChildren<Stage::Renderer>();
    rabbitFSM = GetComponent<Stage::StateMachine>();
}

void RabbitBehaviour::Hide() {
    renderer->SetEnabled(false);
    if (rabbitFSM) rabbitFSM->SendEvent("RabbitDig");
}

void RabbitBehaviour::Reveal() {
    renderer->SetEnabled(true);
    if (rabbitFSM) rabbitFSM->SendEvent("RabbitRun");
}

void RabbitBehaviour::OnFrame() {
    // After the catch no destination is set and the event is not raised again.
    if (catched) return;
    const Vec3 toPlayer = player->GetTransform().Position() - GetTransform().Position();
    const Ref<RabbitTerrier> burrow = ChooseBurrow(toPlayer);
    agent->SetDestination(burrow ? burrow->GetTransform().Position() : StepAway(toPlayer));
    animator->SetFloat("Speed", Stage::Length(agent->Velocity()));

    if (Stage::Length(toPlayer) >= catchDistance) return;
    catched = true;
    animator->SetTrigger("Die");
    OnCatchRabbit.Raise();
}

float RabbitBehaviour::customPow(float value, float power) {
    // Adding one and taking it off again keeps 0 at 0 and lets distances below 1 grow with the
    // power too: 3 to the power 2 gives 15.
    return std::pow(value + 1, power) - 1;
}

float RabbitBehaviour::Score(RabbitTerrier& terrier, const Vec3& toPlayer) const {
    if (terrier.IsPlayerNear()) return RabbitTerrier::unusable;
    const Vec3 toBurrow = terrier.GetTransform().Position() - GetTransform().Position();
    const float remoteness = customPow(Stage::Length(toBurrow), terrierDistPower);
    // Standing right on the burrow would divide by zero; it gets the highest score instead.
    if (remoteness == 0) return Stage::infinity;
    const float calm = Stage::InverseLerp(panicDistance, safeDistance, Stage::Length(toPlayer));
    // With the player 5.5 away calm is 0.5, so a burrow at a right angle to them has safety 0.75;
    // 10 away, with both powers 1, it scores 7.5.
    const float safety = Stage::Lerp(Stage::Angle(toPlayer, toBurrow) / halfTurn, 1, calm);
    return std::pow(safety, anglePower) / remoteness * attractivityMultiplyer;
}

// Also takes the rabbit out of any other burrow, and into this one if it is there.
Ref<RabbitTerrier> RabbitBehaviour::ChooseBurrow(const Vec3& toPlayer) {
    Ref<RabbitTerrier> best;
    for (const Ref<RabbitTerrier>& terrier : terriers) {
        terrier->SetAttractivity(Score(*terrier, toPlayer));
        // Strictly greater, so an unusable burrow is never chosen and the first of equals wins.
        if (terrier->attractivity() > (best ? best->attractivity() : RabbitTerrier::unusable)) best = terrier;
    }
    // Leaving comes before entering: Reveal from the old burrow after Hide from the new one would
    // show a hidden rabbit.
    for (const Ref<RabbitTerrier>& terrier : terriers) {
        if (terrier != best) terrier->ContainRabbit(false);
    }
    if (!best) return {};
    const float distance = Stage::Distance(best->GetTransform().Position(), GetTransform().Position());
    if (distance < entryDistance) best->ContainRabbit(true);
    // A best score below 1 gives no burrow, and the caller steps away instead.
    return best->attractivity() >= leastWorthwhileScore ? best : nullptr;
}

Vec3 RabbitBehaviour::StepAway(const Vec3& toPlayer) const {
    const Vec3 away = GetTransform().Position() - Stage::Normalized(toPlayer) * stepLength;
    return Stage::Navigation::SamplePosition(away, stepLength).value_or(Vec3(0));
}

void RabbitTerrier::Describe(Stage::Type<RabbitTerrier>& type) {
    type.Field("Player", &RabbitTerrier::Player)
        .Field("rabbit", &RabbitTerrier::rabbit)
        .Field("playerDetectionRange", &RabbitTerrier::playerDetectionRange);
}

bool RabbitTerrier::IsPlayerNear() {
    if (!m_playerNear) {
        const Vec3 toPlayer = Player->GetTransform().Position() - GetTransform().Position();
        m_playerNear = Stage::SquaredLength(toPlayer) <= playerDetectionRange * playerDetectionRange;
    }
    return *m_playerNear;
}

void RabbitTerrier::ContainRabbit(bool value) {
    // The rabbit repeats its call frame after frame, so only a change may hide or reveal it.
    if (value == m_containRabbit) return;
    value ? OnRabbitEnter() : OnRabbitExit();
    m_containRabbit = value;
}

void RabbitTerrier::SetAttractivity(float value) {
    // An occupied burrow holds until its 2 seconds are used up; an empty one must first recover
    // down to 0. A stay of 1 second costs 4 seconds of rest at the rate of 0.25.
    const bool isUsable = m_containRabbit ? m_occupationTime < timeInTerrier : m_occupationTime <= 0;
    m_attractivity = isUsable ? value : unusable;
}

void RabbitTerrier::OnFrame() {
    m_playerNear.reset();
    const float rate = m_containRabbit ? 1 : -recoveryRate;
    m_occupationTime = Stage::Clamp(m_occupationTime + rate * Stage::Time::Delta(), 0, timeInTerrier);
}

}  // namespace Wendrake
