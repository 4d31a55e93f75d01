/*
 * Times a Step of a canvas that holds a column of button rows, once with nothing changing and once
 * with an icon's preferred height changing before each frame. Both benchmarks build their scene
 * through the same loader.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/LayoutElement.h"
#include "support/Hand.h"

namespace {

void LoadColumnOfButtons(Testing::Game& game, std::int64_t count) {
    game.Load(R"(
    - name: Canvas
      components: [Canvas: {}, CanvasScaler: {}]
      children:
        - name: Column
          components: [RectTransform: top, VerticalLayoutGroup: {}, ContentSizeFitter: {verticalFit: Preferred}]
          children:
            - name: Row
              components: [UiImage: {}, Button: {}, HorizontalLayoutGroup: {}]
              children: [{name: Icon, components: [UiImage: {}, LayoutElement: {minWidth: 40, minHeight: 40}]}]
    )");
    // Starts at 1 because the loaded text already holds the first row: a count of 50 makes 49
    // copies.
    for (std::int64_t i = 1; i < count; ++i) Stage::Copy(game.Find("Row"), &game.Find("Column").GetTransform());
    game.Step();
}

// An undrawn frame, with the mouse resting over nothing, so that every graphic is tested.
void StillCanvas(benchmark::State& state) {
    Testing::Game game;
    LoadColumnOfButtons(game, state.range());
    Testing::Hand(game, Stage::mousePointer).MoveTo({1, 1});
    for (auto _ : state) game.Step();
}
BENCHMARK(StillCanvas)->Arg(50)->Unit(benchmark::kMillisecond);

void LayOutCanvas(benchmark::State& state) {
    Testing::Game game;
    LoadColumnOfButtons(game, state.range());
    auto& icon = game.Find<Stage::LayoutElement>();
    bool tall = false;
    for (auto _ : state) {
        // Alternating between 60 and 40 makes every pass set a new height; a repeated value could
        // leave nothing to lay out.
        tall = !tall;
        icon.SetPreferredHeight(tall ? 60 : 40);
        game.Step();
    }
}
BENCHMARK(LayOutCanvas)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
