#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Stage {

struct Wave;

// How a sound reaches the ear.
struct Voicing {
    float gain = 1;
    float trebleGain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right; a stereo wave is not panned
};

// One sound that is to be heard now.
struct Voice {
    std::uint64_t id = 0;  // a voice with a new id is started, at `time`
    std::shared_ptr<const Wave> wave;
    double time = 0;  // seconds
    bool loop = false;
    bool ending = false;  // its time is up: it will not be named again, and what is left of it may ring out
    Voicing voicing;
};

// Makes voices heard. It keeps no time and decides nothing, so the game runs the same with an output or without one.
// There can be one at a time.
class AudioOutput {
public:
    static constexpr int loopbackSampleRate = 48000;

    // None when there is no sound device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    // An output that is read with `Render`.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    // Starts, adjusts and stops sounds so that exactly these are heard.
    void Play(std::span<const Voice> voices);

    // The next stretch of a loopback output, as pairs of left and right samples.
    std::vector<float> Render(int frames);

private:
    struct Library;

    explicit AudioOutput(std::unique_ptr<Library> library);

    std::unique_ptr<Library> m_library;
};

}  // namespace Stage
