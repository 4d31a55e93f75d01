/*
 * Checks the components that tie stories to a scene: one launches a story file, at once or after a
 * delay, and passes on its end, and the other carries global tags and counters to and from saved
 * games. The tests read the results through the stage's audience, through listeners and through
 * the current story.
 */
#include "narrative/StoryStage.h"
#include "narrative/driver/FictionGlobalObjectsData.h"
#include "narrative/driver/FictionStory.h"
#include "world/text/Language.h"

namespace Testing {
namespace {

using Stage::NameHash;
using testing::ElementsAre;

TEST(FictionStory, LaunchesInTheCurrentLanguageAndHandsOverAtItsEnd) {
    StoryStage stage;
    stage.stories.Write("first", "script: [{say: A, en: one, fr: un, zh: 一}]");
    stage.stories.Write("second", "script: [{if: Invited, choices: [{en: two, fr: deux, zh: 二}]}]");
    // Set before the scene loads, since First launches by itself and takes the language of that
    // moment.
    Wendrake::Language::SetLanguage("French");
    stage.game.Load(R"(
        - name: First
          components:
            - FictionStory:
                file: first
                launchAtStart: true
                onEndStory: [{target: /Second, call: FictionStory.Launch, with: Invited}]
        - {name: Second, components: [FictionStory: second]}
    )",
                    "Yard");
    // Listen returns at once while no story is running, so First needs this frame to launch.
    stage.game.Step();
    EXPECT_THAT(stage.Listen(), ElementsAre("un", "(end)", "deux"));
    EXPECT_TRUE(stage.game.Find("Force Button").IsActive());
    EXPECT_THAT(stage.Choose("deux"), ElementsAre("(end)"));
    EXPECT_FALSE(stage.game.Find("Force Button").IsActive());
}

TEST(FictionStory, AKilledLaunchStillHearsTheNextEnd) {
    StoryStage stage;
    stage.stories.Write("test", "script: [{say: A, text: one}]");
    stage.game.Load("[{name: Teller, components: [FictionStory: test]}]", "Yard");
    auto& teller = stage.game.Find<FictionStory>();
    int ends = 0;
    teller.onEndStory.Join(&teller, [&] { ++ends; });

    teller.Launch();
    teller.Kill();
    teller.Launch();
    stage.Listen();
    // One story ended, but both launches were waiting for an end, so the count is 2. That end also
    // releases them: the third launch below adds 1 and gives 3, not 5.
    EXPECT_EQ(ends, 2);

    teller.Launch(1.f);
    stage.game.Run(0.9f);
    EXPECT_FALSE(stage.manager->RunningStory());
    stage.game.Run(0.2f);
    stage.Listen();
    EXPECT_EQ(ends, 3);
}

TEST(GlobalObjects, ASaveReplacesThemAndTakesThemBack) {
    using Data = Wendrake::GameDataManager::Data;
    StoryStage stage;
    stage.game.Load("[{name: Saver, components: [FictionGlobalObjectsData]}]", "Yard");
    auto& saver = stage.game.Find<FictionGlobalObjectsData>();
    // Leaves a tag and a counter that the save does not know, to show that loading replaces the
    // globals and does not merge into them. A counter that is not set reads as -1.
    stage.Start("script: [{do: [{setGlobal: Stale}, {countGlobal: Old = 1}]}]");

    const auto stored = Stage::Nrbf::Decode<Data>(ReadFixture("stored/save.bytes"));
    saver.OnLoadData(stored);
    EXPECT_EQ(Story::Current()->GetCounterValue(NameHash("Old")), -1);
    EXPECT_THAT(stage.Start("script: [{if: [Lit, MetKeeper, not Stale], say: A, text: '{count Sparks}'}]"),
                ElementsAre("-3", "(end)"));

    Data saved;
    saver.OnSaveData(saved);
    EXPECT_EQ(saved.additionalData(), stored.additionalData());
}

}  // namespace
}  // namespace Testing
