#pragma once

#include "engine/audio/MixerParts.h"
#include "engine/core/SceneEvent.h"
#include "scenes/levels/piano/PianoPartition.h"

namespace Stage {
class Animator;
class StateMachine;
}  // namespace Stage

namespace Wendrake {

// Follows the player through a written tune, key by key. A subclass shows the keys and the progress.
class PianoManager : public Stage::Component {
public:
    using Clip = Stage::Resource<Stage::AudioClip>;

    static void Describe(Stage::Type<PianoManager>& type);

    // `index` is a `NOTE`. With a partition that has no notes, the key just sounds. With notes, any other number is a
    // wrong key.
    void PressPianoKey(int index);
    void TogglePianoVisibility() { SetPianoVisibility(!isVisible); }
    // Showing the piano starts the tune over.
    virtual void SetPianoVisibility(bool visibility);
    void RandomisePartition();

    Stage::Ref<Stage::Object> notePrefab;
    Stage::Ref<Stage::Transform> partitionHolder;  // the parent of the note marks, or of the touches
    Stage::Ref<Stage::Animator> pianoAnimator;
    std::vector<Stage::Resource<PianoPartition>> partitions;
    Stage::MixerGroup outputGroup;
    std::vector<Clip> defaultNotesSounds;  // one for each key
    bool isVisible = false;
    float timeBeweenTaps = -1;  // above 0: the longest pause after a right key, in seconds
    int currentNoteIndex = 0;
    int currentPartitionIndex = 0;
    bool playing = false;                     // from the first key to a reset
    bool controllPlayerInteractivity = true;  // the player is locked while the piano is shown
    Stage::SceneEvent onPartitionFinished;
    Stage::SceneEvent OnNoteOK;
    Stage::SceneEvent onFailNote;
    Stage::Ref<Stage::StateMachine> OnNoteOkIndex;  // is sent each right key, as "0" to "5"
    float timerBetweenTaps = -1;
    bool PartitionFinished = false;

protected:
    virtual void CustomUpdate() = 0;
    // Answers whether the key is the right one.
    virtual bool OnKeyPressed(int index);
    virtual void OnPartitionFinished();
    virtual void ResetProgression(bool forceReset);
    virtual void OnOK(int index);
    virtual void OnFail();
    // Whether the key may be struck: one that the piano would have to sound from beyond its default sounds is refused.
    virtual bool HasKey(int index) const;

    // Throws when `currentPartitionIndex` names none.
    PianoPartition& CurrentPartition() const;
    const PianoNote& CurrentNote() const { return CurrentPartition().notes.at(currentNoteIndex); }
    int NoteCount() const { return static_cast<int>(CurrentPartition().notes.size()); }

    void GoToNextNote();
    // A wrong key, or a missed note.
    void Fail();
    // What sounds when `key` is struck for `note`; it may be nothing.
    Clip SoundOf(const PianoNote& note, int key) const;
    void PlaySound(const Clip& clip) const;
    bool HasDefaultSound(int index) const { return index >= 0 && index < std::ssize(defaultNotesSounds); }

    void OnFrame() override;

private:
    bool HasPartition() const;
};

}  // namespace Wendrake
