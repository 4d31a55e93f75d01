/*
 * Pairs off the dancers and calls waiting pairs to the floor at intervals, chosen at random.
 * Orders go through Binome to both of its Danseurs, and arrivals come back the same way: the pair
 * that completes the floor is the one that has EndActivite called. A failure sends a dancing pair
 * away and holds back new ones through playerFailed. OnStart has to make the pairs first, since
 * the orders only reach those in m_binomes.
 */
#include "scenes/levels/carnival/ActiviteDanse.h"

#include "engine/Stage.h"
#include "engine/input/Input.h"
#include "engine/machines/StateMachine.h"
#include "toolkit/utilities/GenericExtensions.h"

namespace Wendrake {
namespace {

constexpr std::size_t dancerCount = 12;

}  // namespace

void ActiviteDanse::Describe(Stage::Type<ActiviteDanse>& type) {
    type.Field("danseurs", &ActiviteDanse::danseurs)
        .Field("timeAddDanseur", &ActiviteDanse::timeAddDanseur)
        .Field("camFSM", &ActiviteDanse::camFSM)
        .Field("EndActivity", &ActiviteDanse::EndActivity)
        .Field("playerFailed", &ActiviteDanse::playerFailed)
        .Operation("StartActivity", &ActiviteDanse::StartActivity)
        .Operation("StartAddDanseurs", &ActiviteDanse::StartAddDanseurs)
        .Operation("AddDanseurs", &ActiviteDanse::AddDanseurs)
        .Operation("SupprDanseurs", &ActiviteDanse::SupprDanseurs)
        .Operation("SupprAllDanseurs", &ActiviteDanse::SupprAllDanseurs)
        .Operation("EndActivite", &ActiviteDanse::EndActivite);
}

void ActiviteDanse::OnStart() {
    // The size test keeps i + 1 in range below, and the null test lets each dancer be given its
    // pair. After the error m_binomes stays empty, so no order reaches anyone.
    if (danseurs.size() != dancerCount || std::ranges::count(danseurs, Stage::Ref<Danseur>()) > 0) {
        return Stage::Log::Error(*this, "the dance needs {} dancers", dancerCount);
    }
    // Neighbours are partners: 0 with 1, 2 with 3, up to 10 with 11.
    for (std::size_t i = 0; i < dancerCount; i += 2) {
        m_binomes.push_back(std::make_shared<Binome>(std::array{danseurs[i], danseurs[i + 1]}, this));
        danseurs[i]->binome = danseurs[i + 1]->binome = m_binomes.back();
    }
}

// A developer's short cuts.
void ActiviteDanse::OnFrame() {
    if (Stage::Input::KeyPressed(Stage::Key::K)) StartActivity();
    if (Stage::Input::KeyPressed(Stage::Key::L)) SupprDanseurs();
}

void ActiviteDanse::StartActivity() {
    camFSM->SendEvent("FixDanse");
}

void ActiviteDanse::StartAddDanseurs() {
    // The sequence has no end of its own, so once it runs a further call changes nothing.
    if (!m_adder.IsRunning()) m_adder = StartSequence(AddAtIntervals());
}

Stage::Sequence ActiviteDanse::AddAtIntervals() {
    while (true) {
        // The last time starts at 0: with an interval of 8 and a first look at 30 seconds, a pair
        // is called at once and the next after 38. The interval passes even if no pair was
        // waiting.
        if (!playerFailed && Stage::Time::Now() > m_lastTimeAddDanseur + timeAddDanseur) {
            m_lastTimeAddDanseur = Stage::Time::Now();
            AddDanseurs();
        }
        co_await Stage::NextFrame();
    }
}

void ActiviteDanse::AddDanseurs() {
    SendAnyPair(Binome::State::Wait, Danseur::State::GoingToDance);
}

void ActiviteDanse::SupprDanseurs() {
    SendAnyPair(Binome::State::Dance, Danseur::State::GoingToWait);
    playerFailed = true;
}

void ActiviteDanse::SupprAllDanseurs() {
    for (const auto& binome : m_binomes) binome->Send(Danseur::State::GoingToWait);
}

void ActiviteDanse::SendAnyPair(Binome::State from, Danseur::State to) {
    std::vector<Binome*> pairs;
    for (const auto& binome : m_binomes) {
        // A pair on its way is in Move, so it is called neither to the floor nor off it until it
        // has arrived.
        if (binome->GetState() == from) pairs.push_back(binome.get());
    }
    if (!pairs.empty()) GenericExtensions::GetRandom(pairs)->Send(to);
}

bool ActiviteDanse::AllDance() const {
    const auto dances = [](const auto& binome) { return binome->GetState() == Binome::State::Dance; };
    // all_of holds for an empty list, so without the first test a dance with no pairs would count
    // as won.
    return !m_binomes.empty() && std::ranges::all_of(m_binomes, dances);
}

void ActiviteDanse::EndActivite() {
    if (EndActivity) EndActivity->SendEvent("Activate");
}

}  // namespace Wendrake
