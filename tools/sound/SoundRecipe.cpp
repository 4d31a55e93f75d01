/*
 * Renders a recipe of layered notes into an encoded sound. Each layer's score says when its notes
 * play, sox makes the tones, and these are added into one mix. The mix is turned down, given room
 * for echoes, sent through the effects, wrapped or trimmed to its length and at last set to its
 * peak. Up to the effects it holds one sample a frame; after them it holds one for each channel,
 * and every later length must allow for that.
 */
#include "tools/sound/SoundRecipe.h"

#include <map>

#include "engine/audio/Decibels.h"
#include "engine/core/Type.h"
#include "tools/sound/Score.h"
#include "tools/sound/Sox.h"

namespace Wendrake::Tools {
namespace {

using Samples = std::vector<float>;

constexpr std::size_t effectTail = 5 * Sox::sampleRate;  // room for a reverb to die away
constexpr float headroomDecibels = -18;                  // sox clips between effects
constexpr float inaudibleDecibels = -54;                 // below the peak
// 5 milliseconds, in frames.
constexpr std::size_t closingFade = Sox::sampleRate / 200;

std::size_t FrameAt(double beat, const SoundRecipe& recipe) {
    // At a tempo of 120, beat 3 falls at 3 * 60 / 120 = 1.5 seconds. The limit is tested before
    // the rounding, so a huge value never reaches the integer.
    const double seconds = beat * 60 / recipe.tempo;
    if (seconds > Sox::maxSeconds)
        throw std::runtime_error(fmt::format("a sound may last {} seconds at most", Sox::maxSeconds));
    return static_cast<std::size_t>(std::lround(seconds * Sox::sampleRate));
}

void AddInto(Samples& mix, std::size_t at, const Samples& sound, float gain) {
    // The mix only grows, and new samples start at 0, so sounds may overlap and be added in any
    // order.
    mix.resize(std::max(mix.size(), at + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[at + i] += sound[i] * gain;
}

void Normalise(Samples& samples, float peakDecibels) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // The gain below divides by the peak. An empty list has a peak of 0 and throws here too.
    if (peak == 0) throw std::runtime_error("the sound is silent");
    // A peak of 0.25 with a target of 0 dB gives a gain of 1 / 0.25 = 4.
    const float gain = Stage::GainOf(peakDecibels) / peak;
    for (float& sample : samples) sample *= gain;
}

void PlayLayer(const SoundLayer& layer, const SoundRecipe& recipe, Sox& sox, Samples& mix) {
    // Written as a negation so that a NaN is refused as well; Synthesise tests the tempo and the
    // peak in the same way.
    if (!(layer.step > 0)) throw std::runtime_error("a step must be above 0");
    Score score = Score::Parse(layer.notes, layer.step);
    if (recipe.loop > 0) score = score.RepeatedFor(recipe.loop);

    std::map<double, Samples> byFrequency;
    for (const Note& note : score.notes) {
        // Each frequency is synthesised once for the layer, with all its parts starting together,
        // and then reused for every note. Comparing doubles exactly works here, since the same
        // written pitch always gives the same value.
        const auto [entry, isNew] = byFrequency.try_emplace(note.frequency);
        if (isNew)
            for (const std::string& part : layer.synth)
                AddInto(entry->second, 0, sox.Synthesise(SoxArguments(part, note.frequency)), 1);
        AddInto(mix, FrameAt(note.beat, recipe), entry->second,
                static_cast<float>(note.loudness) * Stage::GainOf(layer.gain));
    }
}

// What rings on past the end of a loop belongs under its beginning: that is what leaves it without a seam.
Samples Wrapped(const Samples& samples, std::size_t size) {
    if (size == 0) throw std::runtime_error("the loop is too short");
    Samples loop(size);
    // With a size of 8, sample 9 is added to sample 1. The size is a whole number of frames, so in
    // stereo left still falls on left and right on right.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % size] += samples[i];
    return loop;
}

Samples WithoutSilentTail(Samples samples, std::size_t channels) {
    // With the peak at 1, the threshold is relative to the loudest sample. That sample also stops
    // the trimming, so the list cannot run empty.
    Normalise(samples, 0);
    const float inaudible = Stage::GainOf(inaudibleDecibels);
    while (std::abs(samples.back()) < inaudible) samples.pop_back();
    // Trimming may stop inside a frame, so the count is rounded up: 7 samples in stereo make 4
    // frames, and the missing eighth sample is filled with 0.
    const std::size_t frames = (samples.size() + channels - 1) / channels;
    samples.resize(frames * channels);
    // Counts back from the end: i / channels is 0 for the last frame, which becomes silent, and
    // grows towards the start of the fade. All channels of a frame get the same factor. The limit
    // of frames - 1 leaves the first frame of a very short sound as it is.
    for (std::size_t i = 0; i < std::min(closingFade, frames - 1) * channels; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i / channels) / closingFade;
    return samples;
}

}  // namespace

void SoundLayer::Describe(Stage::Type<SoundLayer>& type) {
    type.Field("synth", &SoundLayer::synth)
        .Field("notes", &SoundLayer::notes)
        .Field("step", &SoundLayer::step)
        .Field("gain", &SoundLayer::gain);
}

void SoundRecipe::Describe(Stage::Type<SoundRecipe>& type) {
    type.Field("layers", &SoundRecipe::layers)
        .Field("effects", &SoundRecipe::effects)
        .Field("tempo", &SoundRecipe::tempo)
        .Field("loop", &SoundRecipe::loop)
        .Field("peak", &SoundRecipe::peak)
        .Field("stereo", &SoundRecipe::stereo);
}

std::string Synthesise(const SoundRecipe& recipe) {
    if (!(recipe.tempo > 0)) throw std::runtime_error("the tempo must be above 0");
    if (!(recipe.peak <= 0)) throw std::runtime_error("the peak must be 0 dB or less");
    const int channels = recipe.stereo ? 2 : 1;

    Sox sox;
    Samples mix;
    for (const SoundLayer& layer : recipe.layers) PlayLayer(layer, recipe, sox, mix);
    Normalise(mix, headroomDecibels);
    // The mix still has one sample a frame here, so the tail is not multiplied by the channels.
    mix.resize(mix.size() + effectTail);
    mix = sox.Apply(mix, channels, SoxArguments(recipe.effects));
    // A loop must last exactly its beats, so its tail is folded back; any other sound ends where
    // it can no longer be heard.
    mix = recipe.loop > 0 ? Wrapped(mix, FrameAt(recipe.loop, recipe) * channels)
                          : WithoutSilentTail(std::move(mix), channels);
    // Needed again, because the effects and the wrapping or trimming change the level.
    Normalise(mix, recipe.peak);
    return sox.Encode(mix, channels);
}

}  // namespace Wendrake::Tools
