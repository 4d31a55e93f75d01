/*
 * Times the main thread's work at both ends of a save: setting a checkpoint while many tags and
 * counters are held, and decoding a record and raising the load event with it.
 */
#include <numeric>

#include <benchmark/benchmark.h>

#include "narrative/driver/FictionGlobalObjects.h"
#include "support/Game.h"
#include "toolkit/utilities/DataManager.h"
#include "world/save/GameData.h"

namespace {

namespace DataManager = Helper::Utilities::DataManager;
using RezazidEruraz::Engine::FictionGlobalObjects;
using Wendrake::GameDataManager;

// Copies the global tags and counters into the record when a save asks for data. SaveSnapshot only
// saves, so loading does nothing here.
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
        // Only this call is timed. Without the paused step after it, a pass could begin while the
        // previous write was still under way.
        manager->SetCheckpointID(1, "4_Village");
        state.PauseTiming();
        game.Step();  // lets the writer finish
        state.ResumeTiming();
    }
}
BENCHMARK(SaveSnapshot)->Iterations(500)->Unit(benchmark::kMillisecond);

// What Continue does on the main thread before the switch: the save is read, and its tags replace the global ones.
void ContinueWithManyTags(benchmark::State& state) {
    Testing::Game game;
    game.Load("[{name: Save, components: [GameDataManager, FictionGlobalObjectsData]}]");
    std::vector<int> tags(state.range(0));
    // Tags 1 to N in rising order; the check after the loop compares whole vectors, so order
    // matters as well as content.
    std::iota(tags.begin(), tags.end(), 1);
    GameDataManager::Data saved("4_Village", 1);
    saved.Add("Tags", tags);
    const std::string bytes = DataManager::ToBinaryData(saved);

    const auto manager = GameDataManager::instance();
    // Decoding is part of the timed work. The temporary that holds the record lives until the end
    // of this statement, which covers the whole of Raise but nothing later.
    for (auto _ : state)
        manager->onLoad.Raise(*DataManager::LoadBinaryData<GameDataManager::Data>(DataManager::Buffer(bytes)));
    if (FictionGlobalObjects::instance()->GetTags() != tags) state.SkipWithError("The tags were not restored");
}
// A single pass, because a second would find the same tags already in place and measure a
// different case.
BENCHMARK(ContinueWithManyTags)->Arg(200'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
