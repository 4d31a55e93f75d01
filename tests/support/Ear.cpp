/*
 * Measures the sound a game makes by rendering it into memory instead of playing it. `Listen`
 * steps the game and renders one frame's worth of samples after each step, and `Heard` works out
 * levels and pitch from those samples, which alternate between left and right. The clips of
 * `WriteTone` have the amplitude that the levels are measured against.
 */
#include "support/Ear.h"

#include "engine/audio/Audio.h"

namespace Testing {
namespace {

constexpr int sampleRate = Stage::AudioOutput::loopbackSampleRate;
constexpr float toneAmplitude = 0.25f;
constexpr float centreGain = 0.5956f;  // what OpenAL Soft gives each side of a sound from straight ahead

// A sine of amplitude a has a mean square of a * a / 2, so the root of twice the mean is its
// amplitude. A plain tone arrives at 0.25 * 0.5956, about 0.149, and so gives 1.
float SideLevel(const std::vector<float>& samples, std::size_t side) {
    double energy = 0;
    for (std::size_t i = side; i < samples.size(); i += 2) energy += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(2 * energy / (samples.size() / 2))) / (toneAmplitude * centreGain);
}

// Each number takes as many bytes as its type has, in the machine's own order, so the callers'
// types decide the layout. WAV wants the low byte first.
template <class... Number>
std::string Bytes(Number... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

// Adds no padding, which RIFF asks for after a body of odd length; the bodies made here are even.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + Bytes(static_cast<std::uint32_t>(body.size())) + body;
}

}  // namespace

float Heard::Left() const {
    return SideLevel(samples, 0);
}

float Heard::Right() const {
    return SideLevel(samples, 1);
}

float Heard::Level() const {
    // Equal sides of 1 give 1, and a single side of 1 gives about 0.71.
    return std::hypot(Left(), Right()) / std::numbers::sqrt2_v<float>;
}

float Heard::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Heard::Frequency() const {
    int rises = 0;
    // Counts how often the left side rises through zero, once per wave; 200 rises in half a second
    // make 400 hertz.
    for (std::size_t i = 2; i < samples.size(); i += 2) rises += samples[i - 2] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * sampleRate / static_cast<float>(samples.size() / 2);
}

Ear::Ear(Game& game) : m_game(game), m_output(Stage::Audio::Get().UseLoopback()) {}

void Ear::WriteTone(const std::string& path, float seconds, float frequency) const {
    std::vector<std::int16_t> tone(Stage::RoundToInt(seconds * sampleRate));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<std::int16_t>(INT16_MAX * toneAmplitude *
                                            std::sin(2 * std::numbers::pi * frequency * i / sampleRate));

    // The widths of these types matter: 2 + 2 + 4 + 4 + 2 + 2 gives the 16 bytes of a plain PCM
    // format chunk.
    const std::int16_t pcm = 1, channels = 1, bytesPerFrame = 2, bits = 16;
    const std::string format = Bytes(pcm, channels, sampleRate, sampleRate * bytesPerFrame, bytesPerFrame, bits);
    const std::string data(reinterpret_cast<const char*>(tone.data()), tone.size() * bytesPerFrame);
    m_game.WriteContent(path + ".wav", Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data)));
}

Heard Ear::Listen(float seconds) {
    Heard heard;
    for (int frame = Stage::RoundToInt(seconds / frameTime); frame > 0; --frame) {
        m_game.Step();
        const std::vector<float> samples = m_output.Render(Stage::RoundToInt(sampleRate * frameTime));
        heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
    }
    return heard;
}

Heard Ear::Sample() {
    // Thrown away, so that what still sounds from before the change is not measured.
    Listen(0.1f);
    return Listen(0.1f);
}

}  // namespace Testing
