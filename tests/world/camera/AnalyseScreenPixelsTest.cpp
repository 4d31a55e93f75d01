/*
 * Queues several lists of screen points with the analyser, all for the same picture, and checks
 * that each gets its own answer, light or dark, in the order of asking.
 */
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Picture.h"
#include "world/camera/AnalyseScreenPixels.h"

namespace {

using Wendrake::AnalyseScreenPixels;

TEST(ScreenAnalysis, AnswersAFramesRequestsInOrderFromItsPicture) {
    Testing::Game game;
    // Four pixels at 0.1 pixels per unit are 40 units wide, and the pivot is the lower left
    // corner, so from the centre the sprite fills the upper right quarter.
    Testing::WriteSprite(game, "white", Stage::Image(4, 4, {255, 255, 255, 255}),
                         "{pivot: [0, 0], pixelsPerUnit: 0.1}");
    game.Load(R"(
      - {name: Eye, tag: MainCamera, components: [Camera, AnalyseScreenPixels: {minimumLightAverage: 0.4}]}
      - {name: Upper right quarter, position: [0, 0, 5], components: [SpriteRenderer: {sprite: white}]})");
    const Stage::Vec2 light(0.75f, 0.75f);
    const Stage::Vec2 dark(0.75f, 0.25f);
    // With a minimum average of 0.4, one light point of two gives 0.5 and passes, while one of
    // three gives 0.33 and fails. The picture's corner still counts as light, and an empty list is
    // answered with true.
    const std::vector<Stage::Vec2> requests[] = {
        {light}, {dark}, {light, dark}, {light, dark, dark}, {{1, 1}}, {{-3, 0.75f}}, {},
    };

    AnalyseScreenPixels& analyser = *AnalyseScreenPixels::analyser();
    std::vector<bool> answers;
    const Stage::Callback<bool> note(&analyser, [&](bool isLight) { answers.push_back(isLight); });
    for (const auto& points : requests) analyser.profiles.emplace_back(note, analyser, points);
    game.Step(2);
    EXPECT_THAT(answers, testing::ElementsAre(true, false, true, false, true, false, true));
}

}  // namespace
