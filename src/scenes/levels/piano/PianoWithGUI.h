#pragma once

#include "engine/maths/Vectors.h"
#include "scenes/levels/piano/PianoManager.h"

namespace Stage {
class RectTransform;
}

namespace Wendrake {

// A keyboard on the screen, whose tune scrolls past a fixed mark as a row of coloured notes.
// Lengths are in canvas units.
class PianoWithGUI : public PianoManager {
public:
    // The tune waits at each note, or runs on at its tempo and must be played as it passes the mark.
    enum class PianoType { SelfPaced, Timed };

    static void Describe(Stage::Type<PianoWithGUI>& type);

    void SetPianoVisibility(bool visibility) override;
    // Replaces all that the holder holds with a mark for each note. It runs when the piano is created.
    void GeneratePartitionNotes();
    // Kept for the scenes that bind it.
    void DebugModeActivatePiano() {}

    PianoType pianoType = PianoType::SelfPaced;
    float TimedPermissivity = 1;  // without effect: the mark's width is the tolerance
    bool loop = false;
    float loopEcart = 100;                           // between two repetitions
    float modifiedPartitionSpeed = 0;                // the tempo now, in beats a minute
    bool reachInstant = false;                       // the next frame skips the scrolling
    Stage::Vec2 NotesEcart{80, 25};                  // one beat; from one key's row to the next
    float effectiveNoteEcart = -1;                   // without effect
    Stage::Vec2 startingOffset{100, 50};             // from the mark to the first note; from the top to the rows
    Stage::Ref<Stage::RectTransform> partitionMark;  // where notes are played
    std::vector<Stage::Ref<Stage::RectTransform>> notes;
    bool resetOnFail = true;  // off, a failed note is skipped

private:
    void OnCreate() override;
    void CustomUpdate() override;
    bool OnKeyPressed(int index) override;
    void OnPartitionFinished() override;
    void ResetProgression(bool forceReset) override;

    Stage::Ref<Stage::RectTransform> MakeMark(const PianoNote& note, float x) const;
    void AddRepetitions();
    void PlaceRepetition(Stage::Object& repetition, const std::string& name, float x) const;

    void CountDownPause();
    void FailMissedNote();
    void Scroll();

    float HolderX() const;
    void SetHolderX(float x) const;
    float OffsetOfNote(int index) const;
    // Where the holder is when the time for the current note is up.
    float NextNotePosition() const;
    float DistanceToNextNote() const { return HolderX() - NextNotePosition(); }

    Stage::Ref<Stage::RectTransform> m_partitionHolder;
    float m_partitionLength = 0;  // from the first mark to the last
};

}  // namespace Wendrake
