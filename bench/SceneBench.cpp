#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "support/Game.h"
#include "support/StoryScenes.h"
#include "world/flow/SceneController.h"

namespace {

using Stage::PointerInput;

constexpr float openingSeconds = 2;
constexpr int framesEachWay = 180;
constexpr std::array loadedScenes{
    "Title",      "2_WhiteTransition", "3_Paradise", "4_Village", "5_Aveugle",   "6_Lake",
    "7_Voyage 1", "8_Sculpture",       "9_Voyage 2", "10_Church", "11_Voyage 3", "12_Labo Oswin",
    "13_Boat",    "14_Carnaval",       "15_Lovers",  "16_Cabane", "Workshop",
};

// A finger stays on the ground, first to the right of the player and then to the left.
void PlayScene(benchmark::State& state, const char* scene, bool draws) {
    Testing::Game game;
    Stage::Scenes::Load(scene);
    game.Run(openingSeconds);
    if (draws) Stage::Graphics::Get().Capture();  // starts the device and uploads the pictures

    int frame = 0;
    for (auto _ : state) {
        if (frame % framesEachWay == 0) {
            const bool rightwards = frame / framesEachWay % 2 == 0;
            const Stage::Vec2 point = Stage::Screen::Size() * Stage::Vec2(rightwards ? 0.8f : 0.1f, 0.35f);
            const auto action = frame == 0 ? PointerInput::Action::Press : PointerInput::Action::Move;
            Stage::Input::Queue(PointerInput{action, point, 0});
        }
        ++frame;
        game.Step();
        // Reading the picture back is what waits for the rasteriser.
        if (draws) Stage::Graphics::Get().Capture();
    }
}

// A switch to the scene, fades aside: from the request to the end of its first frame, beside the persistent scene.
void LoadScene(benchmark::State& state, const char* scene, bool draws) {
    Testing::Game game;
    Stage::Scenes::Load(Wendrake::SceneController::persistentScene);
    game.Run(openingSeconds);
    if (draws) Stage::Graphics::Get().Capture();  // starts the device and builds the persistent scene's shaders
    const Stage::Ref<Wendrake::SceneController> controller = Wendrake::SceneController::instance();

    for (auto _ : state) {
        state.PauseTiming();
        // The persistent scene brings the title in by itself.
        if (Stage::Scenes::Find(scene)) {
            controller->UnloadSpecificScene(scene);
            game.Step(2);
            Stage::Resources::ReleaseUnused();
        }
        state.ResumeTiming();

        controller->LoadSceneAdditive(scene, true);
        while (!Stage::Scenes::Find(scene)) game.Step();
        if (draws) Stage::Graphics::Get().Capture();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const bool draws : {false, true}) {
        for (const char* scene : loadedScenes) {
            const std::string name = fmt::format("{}/{}", draws ? "LoadSceneDrawn" : "LoadScene", scene);
            benchmark::RegisterBenchmark(name.c_str(), LoadScene, scene, draws)
                ->Iterations(draws ? 5 : 10)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const bool draws : {false, true}) {
        for (const char* scene : Testing::storyScenes) {
            const std::string name = fmt::format("{}/{}", draws ? "SceneDraw" : "SceneFrame", scene);
            benchmark::RegisterBenchmark(name.c_str(), PlayScene, scene, draws)
                ->Iterations(framesEachWay * (draws ? 1 : 10))
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
