#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "support/Game.h"

namespace Testing {

// What came out of the speakers for a while. Levels are relative to a tone of `WriteTone` played plainly.
struct Heard {
    float Left() const;
    float Right() const;
    float Level() const;
    // The largest sample: beyond 1, the mix clips.
    float Peak() const;
    // Of a single tone, in hertz.
    float Frequency() const;

    std::vector<float> samples;  // left and right in turn
};

// Listens to a game. While it does, step the game through it: sound is only made as it is heard.
class Ear {
public:
    explicit Ear(Game& game);

    // Adds a clip of one steady tone to the test's content.
    void WriteTone(const std::string& path, float seconds, float frequency = 400) const;

    Heard Listen(float seconds);
    // A short listen, once the last change has settled: it takes a fifth of a second in all.
    Heard Sample();

private:
    Game& m_game;
    Stage::AudioOutput& m_output;
};

}  // namespace Testing
