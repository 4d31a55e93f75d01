/*
 * Times the capture of a lone camera's view under different image effects. A table pairs each
 * benchmark's name with the component text that is spliced into the scene after the camera, so a
 * new effect needs only a new row.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "support/Game.h"

namespace {

// An empty view through one effect, read back: what it adds to "Identity" is what the effect costs.
void ImageEffect(benchmark::State& state, const char* components) {
    Testing::Game game;
    game.Load(fmt::format("[components: [Camera, {}]]", components));
    game.Step();
    Stage::Graphics::Get().Capture();  // compiles the shader
    for (auto _ : state) Stage::Graphics::Get().Capture();
}

// Initialising this constant runs the lambda, which registers the benchmarks; its value is not
// read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    constexpr std::pair<const char*, const char*> effects[] = {
        {"Identity", "SaturationLevels, GlitchEffect, PostProcessStack"},
        {"Saturation", "SaturationLevels: {saturation: 0.5}"},
        {"Gamma", "SaturationLevels: {gamma: 1.2}"},
        {"Noise", "WendrakeNoiseCam"},
        {"Glitch", "GlitchEffect: {Shader: Shaders/Glitch, intensity: 1, flipIntensity: 1, colorIntensity: 1}"},
        {"SoftFocus",
         "PostprocessingBlur: {postprocessMaterial: {shader: Shaders/SoftFocus, properties: {_Radius: 3}}}"},
        {"Blur",
         "PostProcessStack, PostProcessVolume: {effects: [Blur: {downsample: 2, blurSize: 4, blurIterations: 2}]}"},
    };
    for (const auto& [name, components] : effects) {
        // Process CPU time adds up the work of all threads, not only of the one that calls
        // Capture.
        benchmark::RegisterBenchmark(fmt::format("ImageEffect/{}", name).c_str(), ImageEffect, components)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
