/*
 * Describes a tune and its notes as data, gives each note its color and adds up the length of the
 * tune. It also lets code that has changed a tune ask the pianos in the scene to rebuild what they
 * show.
 */
#include "scenes/levels/piano/PianoPartition.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "scenes/levels/piano/PianoWithGUI.h"

namespace Wendrake {
namespace {

// The index is the number of the NOTE, so the order must follow that enum.
constexpr std::array<Stage::Color, PianoNote::keyCount> keyColors{{{0.96f, 0.6f, 0.28f},
                                                                   {0.94f, 0.85f, 0.32f},
                                                                   {0.96f, 0.36f, 0.36f},
                                                                   {0.6f, 0.96f, 0.6f},
                                                                   {0.49f, 0.6f, 0.93f},
                                                                   {0.55f, 0.87f, 0.96f}}};

}  // namespace

void PianoNote::Describe(Stage::Type<PianoNote>& type) {
    type.Field("note", &PianoNote::note)
        .AsShorthand()
        .Field("SoundOverride", &PianoNote::SoundOverride)
        .Field("NewSpeed_bpm", &PianoNote::NewSpeed_bpm)
        .Field("spaceToNextNote_ms", &PianoNote::spaceToNextNote_ms)
        .Field("showAdvancedSettings", &PianoNote::showAdvancedSettings);
}

Stage::Color PianoNote::GetNoteColor(NOTE note) {
    // As an unsigned number a negative note becomes huge, so the one comparison below catches both
    // ends and gives white.
    const auto key = static_cast<std::size_t>(note);
    return key < keyColors.size() ? keyColors[key] : Stage::Colors::white;
}

void PianoPartition::Describe(Stage::Type<PianoPartition>& type) {
    type.Field("Bpm", &PianoPartition::Bpm).Field("notes", &PianoPartition::notes);
}

// In milliseconds, with the space after the last note included: 500, 250 and 250 give 1000. The
// speeds in bpm play no part, and a tune without notes gives 0.
float PianoPartition::GetPartitionLenght() const {
    float length = 0;
    for (const PianoNote& note : notes) length += note.spaceToNextNote_ms;
    return length;
}

void PianoPartition::UpdateAllPianoGUIInScene() {
    for (const Stage::Ref<PianoWithGUI>& piano : Stage::FindComponents<PianoWithGUI>(Stage::Inactive::Include)) {
        // Inactive pianos are found too, and those not yet created are passed over.
        if (piano->IsCreated()) piano->GeneratePartitionNotes();
    }
}

}  // namespace Wendrake
