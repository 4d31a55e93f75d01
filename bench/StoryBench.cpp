/*
 * Times the narrative engine at play and at loading. The first benchmark goes round a short
 * looping story, where a listener keeps the offered candidates and the loop hands the first one
 * back to the manager. The others encode a generated story once and then decode it repeatedly,
 * through one body that takes the encoding's name.
 */
#include <benchmark/benchmark.h>

#include "narrative/driver/FictionStateObject.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/files/StoredClasses.h"
#include "narrative/files/StoryEncoding.h"
#include "support/Stories.h"

namespace {

using namespace RezazidEruraz::Engine;

// Keeps the first candidate of the latest step.
class Listener : public FictionStateObject {
public:
    // Null until the first step arrives, which the setup waits for before timing.
    FictionObjectPtr first;
    std::size_t count = 0;

private:
    void OnMoveNext(const FictionObjects& objects, bool) override {
        first = objects.front();
        count = objects.size();
    }
};

// A line is selected, three conditional choices are computed, and one with a counter effect is selected.
void StoryTurn(benchmark::State& state) {
    Testing::Game game;
    Testing::Stories(game).Write("turn", R"(
        script:
          - do: {set: Lit}
          - label: ask
            say: Keeper
            text: Which way?
            choices:
              - {text: Left, if: [Lit, Steps >= 0], do: {count: Steps + 1}, goto: ask}
              - {text: Right, if: [not Lost, Steps >= 0], do: {count: Steps + 1}, goto: ask}
              - {text: Ahead, if: [Lit, Steps > -1], do: {count: Steps + 1}, goto: ask}
    )");
    game.Register<Listener>();
    game.Load("[{name: Story, components: [StoryManager, Listener]}]");
    auto& manager = game.Find<StoryManager>();
    const auto& listener = game.Find<Listener>();
    manager.Start("turn", 0, 3);
    game.RunUntil([&] { return listener.first != nullptr; });

    for (auto _ : state) {
        // Selecting the line brings up its choices, and OnMoveNext replaces the listener's
        // candidate with the first of them. The second Select takes that choice, whose goto leads
        // back to the line, so each pass ends where it began.
        manager.Select(listener.first);
        // Lit is set at the start, nothing sets Lost, and Steps only grows, so all three
        // conditions go on holding from pass to pass.
        if (listener.count != 3) state.SkipWithError("three choices were not offered");
        manager.Select(listener.first);
    }
}
BENCHMARK(StoryTurn);

FictionObjects LongStory(int length) {
    FictionObjects objects;
    for (int index = 0; index < length; ++index) {
        const auto effect = std::make_shared<Effects::UpdateCounter>();
        effect->hash = Stage::NameHash("Coins");
        effect->effectValue = 1;
        effect->operatorToUse = u'+';

        const auto line = std::make_shared<CustomPunchline>();
        line->speaker = "Keeper";
        line->SetText(fmt::format("{:-<50}", index), false);
        line->SetChildren({(index + 1) % length, (index + 2) % length, (index + 3) % length});
        line->SetHashedTags({{Stage::NameHash(std::to_string(index))}});
        line->SetCounters({{effect->hash, u'≥', index}});
        line->SetEffects({effect});
        objects.push_back(line);
    }
    return objects;
}

void DecodeStory(benchmark::State& state, std::string_view mode) {
    const StoryEncoding& encoding = StoryEncoding::Named(mode);
    const std::string bytes = encoding.EncodeObjects(LongStory(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(encoding.DecodeObjects(bytes));
    // Passes times lines lets the library report lines per second, which makes the two story
    // lengths comparable.
    state.SetItemsProcessed(state.iterations() * state.range());
}

void DecodeStoryNrbf(benchmark::State& state) {
    DecodeStory(state, "NETBinary");
}
BENCHMARK(DecodeStoryNrbf)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void DecodeStoryProtobuf(benchmark::State& state) {
    DecodeStory(state, "Protobuf");
}
BENCHMARK(DecodeStoryProtobuf)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
