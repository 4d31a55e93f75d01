#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace Wendrake::Tools {

// Splits a chain of sox effects into arguments, with "$" standing for the frequency and "$1.5" for a multiple of it.
// Throws on anything but numbers and the effects that only shape sound: others can read and write files.
std::vector<std::string> SoxArguments(const std::string& chain, double frequency = 0);

// Runs sox, repeatably, on samples held in memory. Every call throws when sox fails.
class Sox {
public:
    static constexpr int sampleRate = 44100;  // the least at which sox will pluck a string
    static constexpr double maxSeconds = 600;

    std::vector<float> Synthesise(const std::vector<std::string>& synth);
    // Takes one channel and gives `channels`, interleaved.
    std::vector<float> Apply(std::span<const float> samples, int channels, const std::vector<std::string>& effects);
    // The bytes of a 16-bit WAV file.
    std::string Encode(std::span<const float> samples, int channels);

private:
    Stage::Files::TemporaryFolder m_folder;
    std::filesystem::path m_input = m_folder.Path() / "input";
    std::filesystem::path m_output = m_folder.Path() / "output";
};

}  // namespace Wendrake::Tools
