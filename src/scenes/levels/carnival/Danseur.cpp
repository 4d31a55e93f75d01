/*
 * Walks dancers between their two places and works out from them the state of each pair.
 * Binome::Send gives both dancers an order, SwitchState sets them walking, and OnFrame switches
 * them again when they arrive. Each switch that takes effect is reported to the Binome, which
 * counts as moving from the first departure until both have arrived.
 */
#include "scenes/levels/carnival/Danseur.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "interaction/player/CharacterMotor.h"
#include "scenes/levels/carnival/ActiviteDanse.h"

namespace Wendrake {
namespace {

constexpr float arrivalDistance = 0.2f;

}  // namespace

void Danseur::Describe(Stage::Type<Danseur>& type) {
    type.Field("animator", &Danseur::animator)
        .Field("characterMotor", &Danseur::characterMotor)
        .Field("posDance", &Danseur::posDance)
        .Field("posWait", &Danseur::posWait)
        .Field("human", &Danseur::human);
}

void Danseur::OnStart() {
    const Stage::Transform& walker = GetTransform().Child(0);
    m_agent = walker.GetComponent<Stage::NavAgent>();
    m_obstacle = walker.GetComponent<Stage::NavObstacle>();
}

void Danseur::SwitchState(State state) {
    if (!GetObject().IsActive() || !m_agent || state == m_state) return;
    // Set before the pair is told below, because CheckDanseursState reads it back through
    // GetState.
    m_state = state;
    switch (state) {
        case State::Waiting: SetStanding(true); break;
        case State::Dance: animator->SetBool("Dance", true); break;
        case State::GoingToDance:
            SetStanding(false);
            characterMotor->SetPositionAndRotationDestination(posDance);
            break;
        case State::GoingToWait:
            // A dancer who comes from the floor still has its agent on, since only Waiting turns
            // it off.
            animator->SetBool("Dance", false);
            characterMotor->SetPositionAndRotationDestination(posWait);
            break;
    }
    if (binome) binome->CheckDanseursState(state);
}

// Never both at once: the obstacle's hole would push the agent off its place.
void Danseur::SetStanding(bool standing) {
    // The order matters both ways: to stand, the agent goes off before the obstacle comes on; to
    // walk, the obstacle goes off before the agent comes on.
    if (standing) m_agent->SetEnabled(false);
    m_obstacle->SetEnabled(standing);
    m_agent->SetEnabled(!standing);
}

void Danseur::OnFrame() {
    if (m_state == State::GoingToDance && HasReached(*posDance)) SwitchState(State::Dance);
    if (m_state == State::GoingToWait && HasReached(*posWait)) SwitchState(State::Waiting);
}

bool Danseur::HasReached(const Stage::Transform& place) const {
    return Stage::Distance(human->GetTransform().Position(), place.Position()) < arrivalDistance;
}

void Binome::Send(Danseur::State state) {
    for (const Stage::Ref<Danseur>& danseur : m_danseurs) danseur->SwitchState(state);
}

void Binome::CheckDanseursState(Danseur::State entered) {
    if (entered == Danseur::State::GoingToDance || entered == Danseur::State::GoingToWait) {
        m_state = State::Move;
        return;
    }
    // The first to arrive finds its partner still on the way and leaves the pair in Move; the
    // second finds both in the same state and settles it.
    if (!std::ranges::all_of(m_danseurs, [=](const auto& danseur) { return danseur->GetState() == entered; })) return;
    m_state = entered == Danseur::State::Dance ? State::Dance : State::Wait;
    // AllDance asks this pair too, so m_state must already be Dance here.
    if (m_state == State::Dance && m_activiteDanse->AllDance()) m_activiteDanse->EndActivite();
}

}  // namespace Wendrake
