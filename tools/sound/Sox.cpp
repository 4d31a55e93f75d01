/*
 * Puts float samples in a temporary file, has the sox program work on them and reads the result
 * back as floats or as WAV bytes. The words of a recipe go through SoxArguments first, which
 * checks them before they become part of a command line. The methods of Sox share one input path
 * and one output path, so a call overwrites what the one before it left, and two calls on the same
 * object must not overlap.
 */
#include "tools/sound/Sox.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/Subprocess.h"

namespace Wendrake::Tools {
namespace {

using Arguments = std::vector<std::string>;

constexpr std::string_view allowedWords[] = {
    // Waves
    "sine", "triangle", "square", "sawtooth", "pluck", "whitenoise", "pinknoise", "brownnoise",
    // Effects
    "bandpass", "highpass", "lowpass", "fade", "gain", "reverb", "reverse", "tremolo", "trim",
    // Shapes of a fade
    "h", "l", "q", "t"};
constexpr const char* digits = "0123456789.";

// A "$" takes the digits right after it as its multiple, or 1 when there are none. At 440, "$1.5"
// becomes "660.000" and "$/$2" becomes "440.000/880.000". The new text holds no "$", so the loop
// comes to an end.
std::string WithFrequency(std::string word, double frequency) {
    for (std::size_t at; (at = word.find('$')) != word.npos;) {
        // A multiple that runs to the end of the word gives npos, which min turns into the word's
        // length.
        const std::size_t end = std::min(word.find_first_not_of(digits, at + 1), word.size());
        const double multiple = end > at + 1 ? std::atof(word.substr(at + 1, end - at - 1).c_str()) : 1;
        word.replace(at, end - at, fmt::format("{:.3f}", frequency * multiple));
    }
    return word;
}

// As "-3", "0.8q" or the sweeps "200/90" and "200:90".
bool IsNumber(std::string_view word) {
    if (word.starts_with('-')) word.remove_prefix(1);
    if (word.ends_with('q')) word.remove_suffix(1);
    // With nothing left the first search gives npos, not 0, so a lone "-" or "q" is no number.
    return word.find_first_of(digits) == 0 && word.find_first_not_of(std::string(digits) + "/:") == word.npos;
}

// Raw samples have no header, so the type, rate and channels must be told, whether sox reads the
// file or writes it.
Arguments RawFile(const std::filesystem::path& path, int channels) {
    return {"-t", "f32", "-r", std::to_string(Sox::sampleRate), "-c", std::to_string(channels), path};
}

// Seeded the same every time, undithered, and quiet but for errors.
void Run(std::initializer_list<Arguments> parts) {
    Arguments command = {"sox", "-R", "-D", "-V1"};
    for (const Arguments& part : parts) command.insert(command.end(), part.begin(), part.end());
    RunProgram(command);
}

void WriteSamples(const std::filesystem::path& path, std::span<const float> samples) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    // The stream buffers what it is given, so a full disk may show only at the flush.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<float> ReadSamples(const std::filesystem::path& path) {
    const std::string bytes = Stage::Files::Read(path).value_or("");
    if (bytes.size() < sizeof(float)) throw std::runtime_error("sox made no sound");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

Arguments SoxArguments(const std::string& chain, double frequency) {
    Arguments arguments;
    std::istringstream words(chain);
    for (std::string word; words >> word;) {
        arguments.push_back(WithFrequency(word, frequency));
        // The number test sees the word after the frequency is put in, so "$2" passes; the list is
        // searched for the word as written.
        if (!IsNumber(arguments.back()) && std::ranges::count(allowedWords, word) == 0)
            throw std::runtime_error(fmt::format("'{}' is not a word that a sound recipe may use", word));
    }
    return arguments;
}

std::vector<float> Sox::Synthesise(const Arguments& synth) {
    // Without a length, sox would write until the disk is full.
    const double seconds = synth.empty() ? 0 : std::atof(synth.front().c_str());
    // A first word such as "sine" reads as 0 and is refused, as is a length too short for one
    // sample.
    if (seconds * sampleRate < 1 || seconds > maxSeconds)
        throw std::runtime_error(fmt::format("a synth begins with its length, of up to {} seconds", maxSeconds));
    Run({{"-r", std::to_string(sampleRate), "-c", "1", "-n"}, RawFile(m_output, 1), {"synth"}, synth});
    return ReadSamples(m_output);
}

std::vector<float> Sox::Apply(std::span<const float> samples, int channels, const Arguments& effects) {
    WriteSamples(m_input, samples);
    // Given two channels to write, reverb makes them itself, and different; failing that, sox copies the one.
    Run({RawFile(m_input, 1), RawFile(m_output, channels), effects});
    return ReadSamples(m_output);
}

std::string Sox::Encode(std::span<const float> samples, int channels) {
    WriteSamples(m_input, samples);
    // The format options describe the file named after them, so they must stand before the output
    // path.
    Run({RawFile(m_input, channels), {"-t", "wav", "-e", "signed", "-b", "16", m_output}});
    return Stage::Files::Read(m_output).value();
}

}  // namespace Wendrake::Tools
