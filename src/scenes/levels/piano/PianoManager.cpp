/*
 * Checks struck keys against the notes of the current partition, one at a time. currentNoteIndex
 * holds the progress: a right key moves it on, a wrong one puts it back to the start, and passing
 * the last note sets PartitionFinished, after which keys are ignored until the piano is shown
 * again. The steps for a right key, a failure and the end are virtual, so a subclass can add to
 * them but has to keep this state going.
 */
#include "scenes/levels/piano/PianoManager.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/machines/StateMachine.h"
#include "interaction/player/PlayerController.h"
#include "world/audio/AudioManager.h"

namespace Wendrake {

void PianoManager::Describe(Stage::Type<PianoManager>& type) {
    type.Field("notePrefab", &PianoManager::notePrefab)
        .Field("partitionHolder", &PianoManager::partitionHolder)
        .Field("pianoAnimator", &PianoManager::pianoAnimator)
        .Field("partitions", &PianoManager::partitions)
        .Field("outputGroup", &PianoManager::outputGroup)
        .Field("defaultNotesSounds", &PianoManager::defaultNotesSounds)
        .Field("isVisible", &PianoManager::isVisible)
        .Field("timeBeweenTaps", &PianoManager::timeBeweenTaps)
        .Field("currentNoteIndex", &PianoManager::currentNoteIndex)
        .Field("currentPartitionIndex", &PianoManager::currentPartitionIndex)
        .Field("controllPlayerInteractivity", &PianoManager::controllPlayerInteractivity)
        .Field("onPartitionFinished", &PianoManager::onPartitionFinished)
        .Field("OnNoteOK", &PianoManager::OnNoteOK)
        .Field("onFailNote", &PianoManager::onFailNote)
        .Field("OnNoteOkIndex", &PianoManager::OnNoteOkIndex)
        .Operation("PressPianoKey", &PianoManager::PressPianoKey)
        .Operation("TogglePianoVisibility", &PianoManager::TogglePianoVisibility)
        .Operation("SetPianoVisibility", &PianoManager::SetPianoVisibility)
        .Operation("RandomisePartition", &PianoManager::RandomisePartition);
}

void PianoManager::OnFrame() {
    // Without this test, a CustomUpdate that asks for the current partition would throw on every
    // frame when there is none.
    if (HasPartition()) CustomUpdate();
}

void PianoManager::PressPianoKey(int index) {
    if (PartitionFinished) return;
    if (!HasKey(index)) return Stage::Log::Error(*this, "The piano has no key {}", index);

    playing = true;
    // HasKey has just limited the index to the default sounds, which is why it is used here
    // unchecked; an override of HasKey must keep to that.
    if (NoteCount() == 0) return PlaySound(defaultNotesSounds[index]);
    if (!OnKeyPressed(index)) return Fail();
    OnOK(index);
    // The sound must be fetched before moving on, because CurrentNote follows currentNoteIndex.
    // After the last of three notes the index is 3, and notes.at(3) would throw.
    PlaySound(SoundOf(CurrentNote(), index));
    GoToNextNote();
}

void PianoManager::SetPianoVisibility(bool visibility) {
    isVisible = visibility;
    pianoAnimator->SetBool("Visibility", visibility);
    // Hiding keeps the progress and the finished state; both are cleared on the next showing.
    if (visibility) {
        PartitionFinished = false;
        ResetProgression(true);
    }
    const Stage::Ref<PlayerController> player = PlayerController::currentPlayer();
    if (controllPlayerInteractivity && player) player->TogglePlayerInteractivity(!visibility, true);
}

// Writes into the partition itself, not into a copy, and then has the pianos redraw their notes.
// The player's progress is not reset.
void PianoManager::RandomisePartition() {
    for (PianoNote& note : CurrentPartition().notes) {
        note.note = static_cast<PianoNote::NOTE>(Stage::Random::Range(0, PianoNote::keyCount));
    }
    PianoPartition::UpdateAllPianoGUIInScene();
}

bool PianoManager::OnKeyPressed(int index) {
    if (index != CurrentNote().Key()) return false;
    timerBetweenTaps = timeBeweenTaps;
    return true;
}

void PianoManager::OnPartitionFinished() {
    PartitionFinished = true;
    onPartitionFinished.Raise();
}

// The argument is ignored here and is meant for overrides: true when the piano is shown, false
// after a failure.
void PianoManager::ResetProgression(bool) {
    playing = false;
    currentNoteIndex = 0;
}

void PianoManager::OnOK(int index) {
    if (OnNoteOkIndex) OnNoteOkIndex->SendEvent(std::to_string(index));
    OnNoteOK.Raise();
}

void PianoManager::OnFail() {
    onFailNote.Raise();
}

bool PianoManager::HasKey(int index) const {
    return NoteCount() > 0 || HasDefaultSound(index);
}

bool PianoManager::HasPartition() const {
    // The range is tested before the element is read, and an entry that is not set counts as no
    // partition.
    return currentPartitionIndex >= 0 && currentPartitionIndex < std::ssize(partitions) &&
           partitions[currentPartitionIndex];
}

PianoPartition& PianoManager::CurrentPartition() const {
    if (!HasPartition()) throw std::out_of_range(fmt::format("The piano has no partition {}", currentPartitionIndex));
    return *partitions[currentPartitionIndex];
}

void PianoManager::GoToNextNote() {
    // The index stays at the number of notes once the tune is finished, so CurrentNote throws
    // until a reset.
    if (++currentNoteIndex >= NoteCount()) OnPartitionFinished();
}

void PianoManager::Fail() {
    // Resets first, so that listeners to onFailNote find the tune back at its start.
    ResetProgression(false);
    OnFail();
}

PianoManager::Clip PianoManager::SoundOf(const PianoNote& note, int key) const {
    // The note's own sound comes first. Otherwise the key wraps round the default sounds: with 4
    // of them, key 5 plays number 1. With neither, the result is an empty clip, which PlaySound
    // skips.
    if (note.SoundOverride || defaultNotesSounds.empty()) return note.SoundOverride;
    return defaultNotesSounds[key % defaultNotesSounds.size()];
}

void PianoManager::PlaySound(const Clip& clip) const {
    if (clip) AudioManager::instance()->PlaySoundGlobal(clip, outputGroup);
}

}  // namespace Wendrake
