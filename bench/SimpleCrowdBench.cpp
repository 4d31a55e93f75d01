#include <benchmark/benchmark.h>

#include "support/Game.h"

namespace {

// A round crowd of one member to the square unit, with the player in its middle.
void SimpleCrowd(benchmark::State& state) {
    const float radius = std::sqrt((static_cast<float>(state.range(0)) + 0.5f) / Stage::pi);
    Testing::Game game;
    game.Load(fmt::format(R"(
        - {{name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], components: [Camera, GameCamera: {{player: /Player}}]}}
        - {{name: Player, components: [RigidBody: {{isKinematic: true}}]}}
        - name: Crowd
          components:
            - SimpleCrowd:
                {{crowdTemplates: [!template Carnival/Onlooker], player: /Player, crowdRadius: {}, density: 10}})",
                          radius));
    game.Run(5);
    for (auto _ : state) game.Step();
}
BENCHMARK(SimpleCrowd)->Arg(500)->Arg(4000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
