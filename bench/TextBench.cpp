/*
 * Times a text being revealed character by character; building the string, stepping the game and
 * drawing into a batch all count.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Batch.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/Game.h"

namespace {

// One frame, with the glyphs handed to a batch, of a text whose transparent tail moves on by a character.
void RevealText(benchmark::State& state) {
    constexpr std::string_view page =
        "The festival was over and the square lay dark, all but one lantern that nobody had come for. A paper "
        "traveller "
        "took it down from its hook, turned to the first of many pages, and set off to bring it home.";
    constexpr size_t length = 200;

    Testing::Game game;
    game.Load(R"(
        - name: Canvas
          components: [Canvas]
          children: [{name: Page, components: [{RectTransform: {size: [600, 300]}}, Text]}]
    )");
    Stage::Text& text = game.Find<Stage::Text>();
    Stage::Batch batch;
    size_t shown = 0;
    for (auto _ : state) {
        // Runs from 1 to 199 and then back to 0. The page is longer than 200 characters, so both
        // substr calls stay in range.
        shown = (shown + 1) % length;
        text.SetContent(
            fmt::format("{}<color=#00000000>{}</color>", page.substr(0, shown), page.substr(shown, length - shown)));
        game.Step();
        // Scaling by 2 over the screen size makes the screen span 2 units each way: on one 1000
        // wide, x = 500 lands at 1.
        batch.Begin(Stage::PoseMatrix({}, {}, Stage::Vec3(2.f / Stage::Screen::Size(), 1)), Stage::Screen::Size());
        text.Draw(batch, Stage::Colors::white);
    }
}
BENCHMARK(RevealText)->Unit(benchmark::kMillisecond);

}  // namespace
