#pragma once

#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/maths/Color.h"

namespace Stage {
class AudioClip;
}

namespace Wendrake {

// One note of a tune.
struct PianoNote {
    // The six keys, from low to high.
    enum class NOTE { Orange, Yellow, Red, Green, Blue, Cyan };
    static constexpr int keyCount = 6;
    static constexpr float gapsPerBeat = 1000;

    static void Describe(Stage::Type<PianoNote>& type);

    // White for what is no key.
    static Stage::Color GetNoteColor(NOTE note);
    Stage::Color GetNoteColor() const { return GetNoteColor(note); }

    operator NOTE() const { return note; }
    int Key() const { return static_cast<int>(note); }

    NOTE note = NOTE::Orange;
    Stage::Resource<Stage::AudioClip> SoundOverride;  // in place of the key's own sound
    float NewSpeed_bpm = -1;                          // above 0: the tempo once this note is played
    float spaceToNextNote_ms = 1;                     // thousandths of a beat
    bool showAdvancedSettings = false;
};

// A written tune. Pianos that name the same file share it.
struct PianoPartition {
    static void Describe(Stage::Type<PianoPartition>& type);

    // In thousandths of a beat.
    float GetPartitionLenght() const;
    // Has every on-screen piano lay its marks out afresh: for when notes have been changed.
    static void UpdateAllPianoGUIInScene();

    float Bpm = 60;
    std::vector<PianoNote> notes;
};

}  // namespace Wendrake
