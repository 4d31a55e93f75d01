#include <benchmark/benchmark.h>

#include "narrative/driver/FictionGlobalObjects.h"
#include "support/Game.h"
#include "world/save/GameData.h"

namespace {

using RezazidEruraz::Engine::FictionGlobalObjects;

class Globals : public Wendrake::GameData {
    void OnSaveData(Wendrake::GameDataManager::Data& data) override {
        data.Add("Tags", FictionGlobalObjects::instance()->GetTags());
        data.Add("Counters", FictionGlobalObjects::instance()->GetCounters());
    }
    void OnLoadData(const Wendrake::GameDataManager::Data&) override {}
};

// The main thread's share of a save.
void SaveSnapshot(benchmark::State& state) {
    Testing::Game game;
    game.Register<Globals>();
    game.Load("[{name: Save, components: [GameDataManager, Globals]}]");
    for (int tag = 0; tag < 500; ++tag) FictionGlobalObjects::instance()->AddTag(tag);
    for (int counter = 0; counter < 200; ++counter)
        FictionGlobalObjects::instance()->UpdateCounter(counter, 1, false, '=');

    const auto manager = Wendrake::GameDataManager::instance();
    for (auto _ : state) {
        manager->SetCheckpointID(1, "4_Village");
        state.PauseTiming();
        game.Step();  // lets the writer finish
        state.ResumeTiming();
    }
}
BENCHMARK(SaveSnapshot)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
