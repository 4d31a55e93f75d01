/*
 * Shows how far the player is in a tune by the growth of a tree, and can have the keys play the
 * tune by themselves. A press goes through OnKeyPressed to the base class, and CustomUpdate then
 * eases the growth towards the share of notes played. While a demonstration runs, canInteract is
 * false: presses and failures are dropped, and the growth follows the saved progress instead of
 * currentNoteIndex. The demonstration gives both back when it ends.
 */
#include "scenes/levels/piano/PianoTree.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "interaction/triggers/Triggers.h"
#include "world/audio/AudioManager.h"

namespace Wendrake {
namespace {

constexpr std::string_view growthState = "default";
constexpr float demonstratedNoteTime = 0.5f;  // seconds

}  // namespace

void PianoTree::PianoTouch::Describe(Stage::Type<PianoTouch>& type) {
    type.Field("trigger", &PianoTouch::trigger)
        .Field("collider", &PianoTouch::collider)
        .Field("audiosource", &PianoTouch::audiosource);
}

void PianoTree::Describe(Stage::Type<PianoTree>& type) {
    type.Base<PianoManager>()
        .Field("tree", &PianoTree::tree)
        .Field("touches", &PianoTree::touches)
        .Field("canInteract", &PianoTree::canInteract)
        .Field("progressSpeed", &PianoTree::progressSpeed)
        .Operation("TreeDemo", &PianoTree::TreeDemo);
}

// Rebuilds the list only when its length differs from the number of children, so entries set by
// hand stay while there is one per child. The order of the children becomes the key index.
void PianoTree::CheckTouches() {
    if (!partitionHolder || std::ssize(touches) == partitionHolder->ChildCount()) return;
    touches.clear();
    for (const Stage::Transform* key : partitionHolder->Children()) {
        touches.push_back({.trigger = key->GetComponent<Trigger>(),
                           .collider = key->GetComponent<Stage::Collider>(),
                           .audiosource = key->GetComponentInChildren<Stage::AudioSource>(Stage::Inactive::Include)});
    }
}

void PianoTree::CustomUpdate() {
    // Without notes the share below would divide by zero, so the tree is held at the start of its
    // growth.
    if (NoteCount() == 0) return pianoAnimator->PlayAtSeconds(growthState, 0, 0);
    if (PartitionFinished) return;
    const int notesPlayed = canInteract ? currentNoteIndex : m_savedProgression;
    // With 3 of 12 notes played the target is 0.25, which a progressSpeed of 0.1 reaches from 0 in
    // 2.5 seconds. The value then serves directly as a time in the growth state.
    const float targetProgress = static_cast<float>(notesPlayed) / static_cast<float>(NoteCount());
    progress = Stage::MoveTowards(progress, targetProgress, Stage::Time::Delta() * progressSpeed);
    pianoAnimator->PlayAtSeconds(growthState, 0, progress);
}

bool PianoTree::OnKeyPressed(int index) {
    if (!canInteract) return false;
    // A press that the base class refuses is still heard, but the caller gets false.
    if (PianoManager::OnKeyPressed(index)) return true;
    PlaySound(SoundOf(CurrentNote(), index));
    return false;
}

void PianoTree::OnPartitionFinished() {
    PianoManager::OnPartitionFinished();
    pianoAnimator->SetTrigger("End");
}

void PianoTree::OnFail() {
    if (canInteract) PianoManager::OnFail();
}

// For a Red note, key 2 always counts as present, while key 4 does so only if the note has its own
// sound or key 4 has a default one.
bool PianoTree::HasKey(int index) const {
    if (NoteCount() == 0 || !canInteract) return PianoManager::HasKey(index);
    const PianoNote& note = CurrentNote();
    return index == note.Key() || note.SoundOverride || HasDefaultSound(index);
}

void PianoTree::TreeDemo() {
    // The whole tune is checked before any state changes, because Demonstrate would otherwise
    // throw at a missing key with the colliders already off.
    for (const PianoNote& note : CurrentPartition().notes) {
        if (note.Key() >= std::ssize(touches)) return Stage::Log::Error(*this, "The piano has no key {}", note.Key());
    }
    // Asked again meanwhile, it starts over, and what the first one put aside still holds.
    if (canInteract) m_savedProgression = currentNoteIndex;
    // The earlier run must not go on beside the new one, or its ending would hand the keys back in
    // the middle of it.
    m_demonstration.Stop();
    canInteract = false;
    ResetProgression(false);
    SetTouchesEnabled(false);
    m_demonstration = StartSequence(Demonstrate());
}

Stage::Sequence PianoTree::Demonstrate() {
    // A copy, since the loop is suspended between notes and the shared tune may be edited
    // meanwhile.
    const std::vector<PianoNote> tune = CurrentPartition().notes;
    for (const PianoNote& note : tune) {
        const PianoTouch& touch = touches.at(note.Key());
        touch.trigger->TriggerEnterEvent();
        AudioManager::instance()->PlaySoundLocal(touch.audiosource, SoundOf(note, note.Key()), outputGroup,
                                                 /*loop=*/false, /*fadeTime=*/0, /*delay=*/0, /*volume=*/1);
        co_await Stage::Seconds(demonstratedNoteTime);
    }
    // Nothing waits between these three steps, so CustomUpdate cannot see canInteract restored
    // while the index is still the demonstration's.
    SetTouchesEnabled(true);
    canInteract = true;
    currentNoteIndex = m_savedProgression;
}

void PianoTree::SetTouchesEnabled(bool enabled) const {
    for (const PianoTouch& touch : touches) touch.collider->SetEnabled(enabled);
}

}  // namespace Wendrake
