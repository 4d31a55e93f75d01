/*
 * Times agents walking, the navigation surface being switched off and on, and frames with a ball
 * left to settle. All three use the same meadow.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "support/Game.h"

namespace {

using namespace Stage;

// A page of the usual size, with rocks to walk round and a trigger volume by each.
void LoadMeadow(Testing::Game& game) {
    std::string objects =
        "\n- {name: Ground, components: [BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 30]}, NavSurface: {}]}\n";
    // Rocks stand 3 apart along x, from -35 to 34. Since 7 and 24 share no factor, each gets a
    // different z between -12 and 11: rock 4 stands at (-23, 0, -8). All lie within the ground's
    // 80 by 30.
    for (int i = 0; i < 24; ++i) {
        objects += fmt::format(
            "- {{name: Rock, position: [{}, 0, {}], components: [CapsuleCollider: {{radius: 0.8, height: 6}}, "
            "SphereCollider: {{radius: 3, isTrigger: true}}]}}\n",
            i * 3 - 35, i * 7 % 24 - 12);
    }
    game.Load(objects);
}

// They cross the meadow from scattered places, through each other, and go on to another place when they arrive.
void NavAgents(benchmark::State& state) {
    Testing::Game game;
    LoadMeadow(game);
    int turn = 0;
    // Counting instead of drawing random numbers gives the same places in the same order on each
    // run. x stays within 38 of the centre and z within 14, which is on the ground; the first
    // place is (-1, 0, -3).
    const auto somewhere = [&] {
        ++turn;
        return Vec3(turn * 37 % 77 - 38, 0, turn * 11 % 29 - 14);
    };
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < state.range(0); ++i) {
        agents.push_back(Object::Create("Walker")->AddComponent<NavAgent>());
        agents.back()->GetTransform().SetPosition(somewhere());
    }
    for (auto _ : state) {
        for (const Ref<NavAgent>& agent : agents) {
            if (!agent->HasPath()) agent->SetDestination(somewhere());
        }
        game.Step();
    }
}
BENCHMARK(NavAgents)->Arg(200)->Unit(benchmark::kMillisecond);

void BuildNavMesh(benchmark::State& state) {
    Testing::Game game;
    LoadMeadow(game);
    for (auto _ : state) {
        // The query follows each switch, so that a rebuild put off until the mesh is needed still
        // falls within the timed pass.
        for (const bool enabled : {false, true}) {
            game.Find<NavSurface>().SetEnabled(enabled);
            benchmark::DoNotOptimize(Navigation::SamplePosition({}, 4));
        }
    }
}
BENCHMARK(BuildNavMesh)->Unit(benchmark::kMillisecond);

void StillColliders(benchmark::State& state) {
    Testing::Game game;
    LoadMeadow(game);
    game.Load("[{name: Ball, position: [1, 0.5, 1], components: [SphereCollider: {}, RigidBody: {}]}]", "Toys");
    // Gives the ball time to come to rest before timing starts.
    game.Run(5);
    for (auto _ : state) game.Step();
}
BENCHMARK(StillColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
