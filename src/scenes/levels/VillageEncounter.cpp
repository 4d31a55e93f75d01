/*
 * Plays a scripted encounter as a state machine. Launch starts it, and OnFrame counts down two
 * shared timers, enters a step once when it differs from the last one, then runs it; running it
 * may choose the next step. The player walks in, the villagers gather on an arc and threaten, and
 * then everything waits for OnRoarMethod or OnAttackMethod, which both lead to the villagers'
 * flight and the end. Actors and the stone are created inactive beforehand and are switched on
 * when their step needs them.
 */
#include "scenes/levels/VillageEncounter.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/maths/Ground.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Aids.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"
#include "interaction/screens/CinematicBars.h"
#include "toolkit/utilities/GenericExtensions.h"
#include "world/audio/AudioManager.h"

namespace Wendrake {
namespace {

using Stage::Ref;
using Stage::Vec3;

// In seconds.
constexpr float gatherDelay = 0.5f;
// Runs from the same moment as gatherDelay, so the villagers set off 3.5 seconds before the player
// kneels.
constexpr float kneelDelay = 4;
constexpr float stoningTime = 5;
constexpr float shortestGesturePause = 2;
constexpr float longestGesturePause = 3;
constexpr float roarDelay = 1.2f;
constexpr float throwDelay = 4;
// Runs alongside throwDelay: the child reacts 0.15 seconds after the stone leaves the hand,
// whether or not it has been touched.
constexpr float hitDelay = 4.15f;
constexpr float longestHesitation = 0.5f;
constexpr float panicDelay = 1;
// A villager that has come no closer to its slot for so long, pinned between others and a wall, stands where it is.
constexpr float mostSecondsWithoutHeadway = 3;
constexpr float headway = 0.25f;  // metres of its way

// One gesture in three becomes a throw: the integer range leaves out its upper end.
constexpr int gesturesPerThrow = 3;
constexpr float throwImpulse = 10;
constexpr float crowdVolume = 0.7f;
constexpr float crowdEarshot = 60;
constexpr float centreAidRadius = 0.5f;
constexpr float dotAidRadius = 0.1f;

Vec3 Scattered(const Vec3& centre, float radius) {
    return centre + Stage::AtHeight(Stage::Random::InsideUnitCircle() * radius, 0);
}

}  // namespace

void VillageEncounter::Describe(Stage::Type<VillageEncounter>& type) {
    using Encounter = VillageEncounter;
    // OnStarted is registered under the name "OnStart", unlike the other events, whose two names
    // agree.
    type.Field("numberOfVillagers", &Encounter::numberOfVillagers)
        .Field("arcAngleStart", &Encounter::arcAngleStart)
        .Field("arcAngle", &Encounter::arcAngle)
        .Field("arcSize", &Encounter::arcSize)
        .Field("villagerPositionRandom", &Encounter::villagerPositionRandom)
        .Field("villagersSpawnPoint", &Encounter::villagersSpawnPoint)
        .Field("SpawnPointRandom", &Encounter::SpawnPointRandom)
        .Field("OnStart", &Encounter::OnStarted)
        .Field("OnPlayerArrived", &Encounter::OnPlayerArrived)
        .Field("OnVillagersArrived", &Encounter::OnVillagersArrived)
        .Field("OnChoiceAppear", &Encounter::OnChoiceAppear)
        .Field("OnAttack", &Encounter::OnAttack)
        .Field("OnRoar", &Encounter::OnRoar)
        .Field("player", &Encounter::player)
        .Field("villagersPrefabs", &Encounter::villagersPrefabs)
        .Field("childPrefab", &Encounter::childPrefab)
        .Field("stonePrefab", &Encounter::stonePrefab)
        .Field("interactableRoarAttack", &Encounter::interactableRoarAttack)
        .Field("AngerCrowdSound", &Encounter::AngerCrowdSound)
        .Field("AngerGroup", &Encounter::AngerGroup)
        .Field("roarSound", &Encounter::roarSound)
        .Field("roarGroup", &Encounter::roarGroup)
        .Operation("Launch", &Encounter::Launch)
        .Operation("OnRoarMethod", &Encounter::OnRoarMethod)
        .Operation("OnAttackMethod", &Encounter::OnAttackMethod);
}

void VillageEncounter::OnAuthoringEdit() {
    // GetCircledPos divides by this, and the crowd sound needs at least one villager to carry it.
    numberOfVillagers = std::max(numberOfVillagers, 1);
    arcSize = std::max(arcSize, 0.f);
    villagerPositionRandom = std::max(villagerPositionRandom, 0.f);
}

void VillageEncounter::OnCreate() {
    if (!villagersSpawnPoint) {
        villagersSpawnPoint = &Stage::Object::Create(Name() + "_spawnPoint", &GetTransform())->GetTransform();
    }
    if (!player) player = Stage::FindTagged("Player")->GetComponent<CharacterMotor>();
    m_player = {player, player->GetComponent<Stage::Animator>()};
    m_playerController = player->GetComponent<PlayerController>();

    // Later loops index this list up to numberOfVillagers, so the number must not grow after
    // creation.
    for (int i = 0; i < numberOfVillagers; ++i) {
        m_villagers.push_back(Spawn(*GenericExtensions::GetRandom(villagersPrefabs)));
        m_villagers.back().animator->SetBool("Threatening", true);
    }
    m_child = Spawn(*childPrefab);

    const Ref<Stage::Object> stone = Stage::Copy(*stonePrefab, &GetTransform());
    m_throwingStone = stone->GetComponent<Stage::RigidBody>();
    // Inactive until Attack puts it in the player's hand.
    stone->SetActive(false);
}

VillageEncounter::Actor VillageEncounter::Spawn(const Stage::Object& original) {
    const Vec3 place = Scattered(villagersSpawnPoint->Position(), SpawnPointRandom);
    const Ref<Stage::Object> copy = Stage::Copy(original, place, original.GetTransform().Rotation(), &GetTransform());
    copy->SetActive(false);
    return {copy->GetComponent<CharacterMotor>(), copy->GetComponent<Stage::Animator>()};
}

void VillageEncounter::Launch() {
    m_playerController->TogglePlayerInteractivity(false, false);
    CinematicBars::cinematicBars()->SetReveal(true);
    m_step = EncounterStep::PlayerApproach;
}

void VillageEncounter::OnRoarMethod() {
    // Set here because EnterStep does nothing for this step; OnFrame clears only hasFired on the
    // change, not the remaining time.
    m_timer.remaining = roarDelay;
    m_player.animator->SetTrigger("Roar");
    m_step = EncounterStep::Roaring;
    OnRoar.Raise();
}

void VillageEncounter::OnAttackMethod() {
    m_timer.remaining = throwDelay;
    m_secondaryTimer.remaining = hitDelay;
    m_player.animator->SetTrigger("Throw");
    m_step = EncounterStep::Attacking;
    OnAttack.Raise();
}

Vec3 VillageEncounter::GetCircledPos(int index) const {
    // The division leaves the end of the arc free: four villagers on 180 degrees from 0 stand at
    // 0, 45, 90 and 135. An index equal to the number is still valid and gives the end itself,
    // which SendToArc asks for when there are only one or two villagers.
    const float angle = Stage::Radians(arcAngleStart + arcAngle * index / numberOfVillagers);
    return GetTransform().Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * arcSize;
}

void VillageEncounter::OnFrame() {
    m_timer.remaining -= Stage::Time::Delta();
    m_secondaryTimer.remaining -= Stage::Time::Delta();
    if (m_step != m_previousStep) {
        // Runs before m_previousStep is updated, because StartFlight reads there which step led to
        // it.
        EnterStep();
        // Cleared after entry and before RunStep, so timers that fired in the last step can fire
        // again.
        m_timer.hasFired = m_secondaryTimer.hasFired = false;
        m_previousStep = m_step;
    }
    RunStep();
}

void VillageEncounter::EnterStep() {
    using enum EncounterStep;
    switch (m_step) {
        case PlayerApproach:
            player->SetPositionAndLookAt(GetTransform().Position(), GetCircledPos(numberOfVillagers / 2));
            return OnStarted.Raise();
        case VillagersApproach: BringOutVillagers(); return OnPlayerArrived.Raise();
        case VillagerStoning: m_timer.remaining = stoningTime; return OnVillagersArrived.Raise();
        // RunStep has no case for this step: it lasts until OnRoarMethod or OnAttackMethod sets
        // another.
        case WaitInteractor: interactableRoarAttack->GetObject().SetActive(true); return OnChoiceAppear.Raise();
        case VillagersFlee: return StartFlight();
        case Ended: return End();
        default: return;
    }
}

void VillageEncounter::RunStep() {
    using enum EncounterStep;
    switch (m_step) {
        case PlayerApproach:
            if (player->atDestination) m_step = VillagersApproach;
            return;
        case VillagersApproach: return Gather();
        case VillagerStoning:
            for (Actor& villager : m_villagers) Threaten(villager);
            if (m_timer.Fire()) m_step = WaitInteractor;
            return;
        case Roaring:
            if (!m_timer.Fire()) return;
            m_step = VillagersFlee;
            AudioManager::instance()->PlaySoundGlobal(roarSound, roarGroup);
            return;
        case Attacking: return Attack();
        case VillagersFlee: return Flee();
        default: return;
    }
}

void VillageEncounter::BringOutVillagers() {
    m_secondaryTimer.remaining = gatherDelay;
    m_timer.remaining = kneelDelay;
    m_player.animator->SetTrigger("LookAround");
    for (const Actor& villager : m_villagers) {
        villager.motor->GetObject().SetActive(true);
        villager.animator->SetBool("Threatening", true);
        villager.animator->SetBool("Scared", false);
    }
    m_child.motor->GetObject().SetActive(true);
    StartCrowdSound();
}

// One villager, never the last of several, carries the whole crowd's voice. It ends when that one is gone.
void VillageEncounter::StartCrowdSound() {
    Stage::Object& carrier = m_villagers.at(Stage::Random::Range(0, numberOfVillagers - 1)).motor->GetObject();
    const Ref<Stage::AudioSource> source = carrier.AddComponent<Stage::AudioSource>();
    source->clip = AngerCrowdSound;
    source->outputGroup = AngerGroup;
    source->loop = true;
    source->volume = crowdVolume;
    source->spatialBlend = 1;
    source->rolloff = Stage::Rolloff::Linear;
    source->maxDistance = crowdEarshot;
    source->Play();
}

void VillageEncounter::Gather() {
    if (m_secondaryTimer.Fire()) SendToArc();
    if (m_timer.Fire()) m_player.animator->SetTrigger("Kneel");
    // Before the villagers are sent off, nobody counts as arrived, even if a motor reports its
    // destination as reached.
    bool haveAllArrived = m_secondaryTimer.hasFired;
    for (Actor& villager : m_villagers) {
        if (villager.motor->atDestination) {
            Threaten(villager);
        } else {
            haveAllArrived = false;
            // Headway can be judged only after SendToArc has given a way and begun the watch.
            if (m_secondaryTimer.hasFired) SettleIfStuck(villager);
        }
    }
    if (haveAllArrived) m_step = EncounterStep::VillagerStoning;
}

// The step waits for every villager, and the player can do nothing meanwhile: one that cannot get through must not
// hold the square for ever. It takes the place where it stands for its own, and faces the player from there.
void VillageEncounter::SettleIfStuck(Actor& villager) const {
    const float remaining = villager.motor->GetComponent<Stage::NavAgent>()->RemainingDistance();
    villager.sinceHeadway += Stage::Time::Delta();
    // Small gains do not count by themselves but add up: from a closest 6, 5.8 changes nothing,
    // while 5.7 becomes the new closest and restarts the clock.
    if (remaining < villager.closest - headway) {
        villager.closest = remaining;
        villager.sinceHeadway = 0;
    }
    if (villager.sinceHeadway < mostSecondsWithoutHeadway) return;
    villager.WatchHeadway();
    // Its present place becomes the destination, so that Gather can find it arrived in a later
    // frame.
    villager.motor->SetPositionAndLookAt(villager.motor->GetTransform().Position(), GetTransform().Position());
}

void VillageEncounter::SendToArc() {
    const Vec3 centre = GetTransform().Position();
    for (int slot = 0; slot < numberOfVillagers; ++slot) {
        Actor& villager = m_villagers[slot];
        // Only the place is scattered; all of them face the centre, where the player was sent.
        villager.motor->SetPositionAndLookAt(Scattered(GetCircledPos(slot), villagerPositionRandom), centre);
        villager.WatchHeadway();
    }
    const int middle = numberOfVillagers / 2;
    // The child goes halfway between two neighbouring slots: with six villagers, slots 3 and 4. It
    // gets no scatter, and Gather does not wait for it.
    m_child.motor->SetPositionAndLookAt((GetCircledPos(middle) + GetCircledPos(middle + 1)) / 2.f, centre);
}

void VillageEncounter::Threaten(Actor& villager) {
    villager.timer -= Stage::Time::Delta();
    if (villager.timer > 0) return;
    // A gesture comes due every 2 to 3 seconds and one in three is a throw, so each villager
    // throws about every 7.5 seconds.
    villager.timer = Stage::Random::Range(shortestGesturePause, longestGesturePause);
    if (Stage::Random::Range(0, gesturesPerThrow) == 0) villager.animator->SetTrigger("Throw");
}

void VillageEncounter::Attack() {
    if (m_timer.Fire()) {
        // Only the direction counts: once normalised, the impulse is 10 however far away the child
        // is.
        const Vec3 toChild = m_child.motor->GetTransform().Position() - player->GetTransform().Position();
        m_throwingStone->GetTransform().SetPosition(m_player.animator->Bone(Stage::HumanBone::RightHand)->Position());
        m_throwingStone->GetObject().SetActive(true);
        m_throwingStone->AddImpulse(Stage::Normalized(toChild) * throwImpulse);
    }
    if (m_secondaryTimer.Fire()) {
        m_child.animator->SetTrigger("Stoned");
        m_step = EncounterStep::VillagersFlee;
    }
}

void VillageEncounter::StartFlight() {
    // The same timer that paced the gestures now holds the wait before running, up to half a
    // second.
    for (Actor& villager : m_villagers) villager.timer = Stage::Random::Range(0.f, longestHesitation);
    // A child hit by the stone is not sent home; after a roar it runs back with the others.
    if (m_previousStep == EncounterStep::Attacking) return;
    m_child.motor->SetPositionAndRotationDestination(villagersSpawnPoint);
}

void VillageEncounter::Flee() {
    const auto isGone = [](const Actor& actor) { return !actor.motor->GetObject().IsActiveSelf(); };
    for (Actor& villager : m_villagers) {
        if (!isGone(villager)) Flee(villager);
    }
    if (IsAtSpawnPoint(m_child)) m_child.motor->GetObject().SetActive(false);
    // Reaching its destination is enough for the child, which covers the one that was not sent
    // home after an attack.
    const bool isChildDone = isGone(m_child) || m_child.motor->atDestination;
    if (isChildDone && std::ranges::all_of(m_villagers, isGone)) m_step = EncounterStep::Ended;
}

void VillageEncounter::Flee(Actor& villager) {
    const bool wasWaiting = villager.timer >= 0;
    villager.timer -= Stage::Time::Delta();
    // The order is given once, in the frame where the timer passes below 0. From 0.3 that is after
    // 0.3 seconds, while fear and disappearing wait until -1, after 1.3.
    if (wasWaiting && villager.timer < 0) villager.motor->SetPositionAndRotationDestination(villagersSpawnPoint);
    if (villager.timer >= -panicDelay) return;
    villager.animator->SetBool("Scared", true);
    // Either test suffices, so a villager within the spawn radius need not reach the exact point.
    if (IsAtSpawnPoint(villager) || villager.motor->atDestination) villager.motor->GetObject().SetActive(false);
}

bool VillageEncounter::IsAtSpawnPoint(const Actor& actor) const {
    return Stage::Distance(actor.motor->GetTransform().Position(), villagersSpawnPoint->Position()) <= SpawnPointRandom;
}

void VillageEncounter::End() {
    interactableRoarAttack->GetObject().SetActive(false);
    // Only here does the player get back the control that Launch took away.
    m_playerController->TogglePlayerInteractivity(true);
    CinematicBars::cinematicBars()->SetReveal(false);
}

void VillageEncounter::OnDrawAids(Stage::Aids& aids) {
    // The wire sphere has the scatter radius, so it shows how far from the dot an actor may be
    // placed.
    const auto mark = [&](const Vec3& place, float scatter, const Stage::Color& color) {
        aids.WireSphere(place, scatter, color);
        aids.Sphere(place, dotAidRadius, color);
    };
    aids.Sphere(GetTransform().Position(), centreAidRadius, Stage::Colors::green);
    for (int i = 0; i < numberOfVillagers; ++i) mark(GetCircledPos(i), villagerPositionRandom, Stage::Colors::red);
    mark(villagersSpawnPoint->Position(), SpawnPointRandom, Stage::Colors::blue);
}

}  // namespace Wendrake
