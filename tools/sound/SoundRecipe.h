#pragma once

#include <string>
#include <vector>

namespace Stage {
template <class T>
class Type;
}

namespace Wendrake::Tools {

// One instrument and what it plays.
struct SoundLayer {
    static void Describe(Stage::Type<SoundLayer>& type);

    std::vector<std::string> synth;  // the parts of one note: each is what follows sox's "synth"
    std::string notes = "x";
    float step = 1;  // beats
    float gain = 0;  // decibels
};

// A sound as written in a ".sound" file.
struct SoundRecipe {
    static void Describe(Stage::Type<SoundRecipe>& type);

    std::vector<SoundLayer> layers;
    std::string effects;
    float tempo = 60;  // beats a minute
    float loop = 0;    // beats; 0 for a sound that plays once
    float peak = -12;  // decibels
    bool stereo = false;
};

// The bytes of a WAV file; the same every time.
std::string Synthesise(const SoundRecipe& recipe);

}  // namespace Wendrake::Tools
