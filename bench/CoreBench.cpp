/*
 * Times three basic jobs of the engine: updating many moving components, creating objects, and
 * building a scene from text. The two that create objects first switch to an empty scene in each
 * pass, with the timer paused.
 */
#include <benchmark/benchmark.h>

#include "support/Game.h"

namespace {

class Drifter : public Stage::Component {
public:
    static void Describe(Stage::Type<Drifter>& type) { type.Field("velocity", &Drifter::velocity); }

    Stage::Vec3 velocity{1, 0, 0};

private:
    void OnFrame() override {
        Stage::Transform& transform = GetTransform();
        transform.SetPosition(transform.Position() + velocity * Stage::Time::Delta());
    }
};

class Signpost : public Stage::Component {
public:
    static void Describe(Stage::Type<Signpost>& type) {
        type.Field("text", &Signpost::text).Field("towards", &Signpost::towards);
    }

    std::string text;
    Stage::Ref<Drifter> towards;
};

void SpawnDrifters(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) Stage::Object::Create("Drifter")->AddComponent<Drifter>();
}

void FrameUpdate(benchmark::State& state) {
    Testing::Game game;
    SpawnDrifters(state.range());
    game.Step();
    for (auto _ : state) game.Step();
}
BENCHMARK(FrameUpdate)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The step is inside the pause as well, so that work which the switch leaves to the next frame is
// not charged to the code being measured.
void ClearScene(benchmark::State& state, Testing::Game& game) {
    state.PauseTiming();
    Stage::Scenes::LoadFromText("Empty", "objects: []");
    game.Step();
    state.ResumeTiming();
}

void SpawnObjects(benchmark::State& state) {
    Testing::Game game;
    for (auto _ : state) {
        ClearScene(state, game);
        SpawnDrifters(state.range());
    }
}
BENCHMARK(SpawnObjects)->Arg(10'000)->Unit(benchmark::kMillisecond);

void LoadScene(benchmark::State& state) {
    Testing::Game game;
    // The text below names both components, so they are registered before it is loaded.
    game.Register<Drifter, Signpost>();
    std::string objects;
    for (std::int64_t i = 0; i < state.range(); ++i) {
        // Each post refers to the one with half its number, so loading has a path to resolve for
        // every object: post 9 points at post 4, and post 0 at itself. Doubled braces are how fmt
        // writes a single literal one.
        objects += fmt::format(R"(
  - name: Post {0}
    position: [{0}, 0, 2.5]
    components:
      - Drifter: {{velocity: [0, 0, 1]}}
      - Signpost: {{text: This way, towards: /Post {1}}})",
                               i, i / 2);
    }
    for (auto _ : state) {
        ClearScene(state, game);
        game.Load(objects);
    }
}
BENCHMARK(LoadScene)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace
