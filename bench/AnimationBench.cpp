/*
 * Times one Step of a scene filled with template figures, as many as the benchmark's argument asks
 * for. Each figure gets its own random speed before timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "support/Game.h"

namespace {

// One undrawn frame of a crowd that walks, between two gaits, in a mood.
void AnimateFigures(benchmark::State& state) {
    Testing::Game game;
    std::string objects = "- {tag: MainCamera, rotation: [30, 0, 0], components: [{Camera: {}}]}\n";
    for (int i = 0; i < state.range(); ++i) objects += "- {template: Figures/Reveller, rotation: [0, 90, 0]}\n";
    game.Load(objects);
    for (const Stage::Ref<Stage::Animator>& animator : Stage::FindComponents<Stage::Animator>()) {
        animator->applyRootMotion = true;
        animator->SetFloat("Speed", Stage::Random::Range(1.f, 4.f));
        animator->SetFloat("Joy", 0.5f);
    }
    // One frame runs untimed, so that whatever the first one does only once stays out of the
    // result.
    game.Step();
    for (auto _ : state) game.Step();
}
BENCHMARK(AnimateFigures)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
