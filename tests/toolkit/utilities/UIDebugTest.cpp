/*
 * Checks an on-screen console that shows recent lines for a limited time and passes some of them
 * on to the log.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "support/Game.h"
#include "toolkit/utilities/UIDebug.h"

namespace Wendrake {
namespace {

constexpr auto console = "[{name: Console, components: [Text, {UIDebug: {text: /Console}}]}]";

TEST(UIDebug, ShowsTheLastTenLinesForFiveSeconds) {
    Testing::Game game;
    game.Load(console);
    const Stage::Text& text = game.Find<Stage::Text>();
    for (int i = 1; i <= 12; ++i) UIDebug::WriteLine(std::to_string(i), false);
    game.Step(4, 0.25f);
    // Twelve lines were written and ten are kept, so 1 and 2 are gone.
    EXPECT_EQ(text.Content(), "3\n4\n5\n6\n7\n8\n9\n10\n11\n12");

    UIDebug::WriteLine("late", false);
    game.Step(15, 0.25f);
    // The numbers are 1 + 3.75 = 4.75 seconds old, and the late line has pushed out 3. One more
    // step makes 5 seconds and removes them.
    EXPECT_THAT(text.Content(), testing::StartsWith("4\n"));
    game.Step(1, 0.25f);
    EXPECT_EQ(text.Content(), "late");
    game.Step(4, 0.25f);
    EXPECT_EQ(text.Content(), "");
}

TEST(UIDebug, LogsOnlyWhatAnActiveConsoleTakes) {
    Testing::Game game;
    UIDebug::WriteLine("note 1", true);
    game.Load(console);
    UIDebug::WriteLine("note 2", true);
    UIDebug::WriteLine("note 3", false);
    game.Find("Console").SetActive(false);
    UIDebug::WriteLine("note 4", true);

    auto logged = game.TakeInfos();
    // Drops the engine's own messages. Of the notes, 1 had no console, 3 did not ask for the log
    // and 4 met an inactive console.
    std::erase_if(logged, [](const std::string& entry) { return !entry.starts_with("note"); });
    EXPECT_THAT(logged, testing::ElementsAre("note 2"));
}

}  // namespace
}  // namespace Wendrake
