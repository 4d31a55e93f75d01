/*
 * Drives the story manager through its edge cases: loops, kills, replaced stories, stale choices,
 * disruptions and effects on the scene. Most tests write a story, start it and compare what the
 * audience heard; those about timing step the game themselves. The current story stays readable
 * after its end, which is how tags and counters are checked. The last tests follow global tags and
 * counters from one story into the next.
 */
#include "narrative/StoryStage.h"
#include "narrative/driver/AuthoringAids.h"
#include "narrative/driver/FictionGlobalObjects.h"

namespace Testing {
namespace {

using Stage::NameHash;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

TEST(StoryManager, ALoopOfSystemStepsTakesAFrameEach) {
    StoryStage stage;
    // Both steps add 1 to N, so the counter grows by 1 a frame whichever step comes first.
    // Comparing with an earlier reading leaves out the frames that starting takes.
    stage.stories.Write("loop", "script: [{label: top, do: {count: N + 1}}, {do: {count: N + 1}, goto: top}]");
    stage.manager->Start("loop", 0, 3);
    stage.game.Step(10);
    const int before = Story::Current()->GetCounterValue(NameHash("N"));
    stage.game.Step(10);
    EXPECT_EQ(Story::Current()->GetCounterValue(NameHash("N")), before + 10);

    stage.manager->Kill();
    // Had the loop gone on after the kill, these frames would show it as errors or further
    // entries.
    stage.game.Step(2);
    EXPECT_THAT(stage.audience->heard, ElementsAre("(kill)"));
    EXPECT_THAT(stage.game.TakeErrors(), IsEmpty());

    stage.manager->Select(nullptr);
    EXPECT_THAT(stage.game.TakeErrors(), ElementsAre(HasSubstr("Story is null")));
}

// Whichever the story draws of a silent step and a line, it goes on to the line after them. Scripts never give such a
// step, so it is made of objects.
TEST(StoryManager, ASilentStepDrawnAmongLinesPassesOn) {
    StoryStage stage;
    const auto line = [](std::string text) {
        auto object = std::make_shared<CustomPunchline>();
        object->SetText(std::move(text), false);
        return object;
    };
    // Object 0 leads to 1 or 2, and both lead to 3. Drawing the silent node 1 gives "bye" alone;
    // drawing 2 gives "hello" and then "bye".
    const FictionObjects objects{std::make_shared<Node>(), std::make_shared<Node>(), line("hello"), line("bye")};
    objects[0]->SetHashedTags({{NameHash("Start"), false}});
    objects[0]->SetChildren({1, 2});
    objects[1]->SetChildren({3});
    objects[2]->SetChildren({3});
    stage.stories.Write("fork", objects);

    std::set<Lines> outcomes;
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        // Fixed seeds make the draws the same on every run, and 16 of them are enough to meet both
        // outcomes. The set merges repeats and sorts them, which puts the outcome starting with
        // "bye" first.
        Stage::Random::Shared() = Stage::RandomGenerator(seed);
        stage.manager->Start("fork", 0, 3);
        outcomes.insert(stage.Listen());
    }
    EXPECT_THAT(outcomes, ElementsAre(ElementsAre("bye", "(end)"), ElementsAre("hello", "bye", "(end)")));
}

// A button left over from a story that has been replaced must not reach it.
TEST(StoryManager, OnlyAnObjectOfTheRunningStoryCanBeSelected) {
    StoryStage stage;
    stage.stories.Write("first", "script: [{choices: [{text: go, do: {count: N + 1}}]}]");
    stage.manager->Start("first", 0, 3);
    EXPECT_THAT(stage.Listen(), ElementsAre("go"));
    // Copying the pointer keeps the choice alive after its story has been replaced.
    const FictionObjectPtr stale = std::exchange(stage.audience->offered, {}).at(0);
    EXPECT_THAT(stage.Start("script: [{choices: [{text: stay}]}]"), ElementsAre("stay"));

    stage.manager->Select(stale);
    EXPECT_THAT(stage.game.TakeErrors(), ElementsAre(HasSubstr("not of the running story")));
    // Still unset, so the effect of the stale choice did not run either. The offer of the new
    // story is untouched and can be chosen next.
    EXPECT_EQ(Story::Current()->GetCounterValue(NameHash("N")), -1);
    EXPECT_THAT(stage.Choose("stay"), ElementsAre("(end)"));
}

TEST(StoryManager, ADisruptionJumpsToItsLineOnceALineWasSelected) {
    StoryStage stage;
    stage.stories.Write("test", R"(
        script:
          - {say: A, text: blah, do: {offer: Stop}}
          - choices: [{text: listen}]
          - {label: after, say: A, text: bye, do: {withdraw: Stop}}
        disruptions:
          Stop:
            text: Stop {count N}!
            then: [{say: A, text: What?, goto: after}]
    )");
    stage.manager->Start("test", 0, 3);
    // The first line is now offered but not selected, since plain steps do not make the audience
    // speak. The disruption that follows therefore leaves no trace in what is heard.
    stage.game.Step(2);
    stage.manager->Disrupt(NameHash("Stop"));
    // N was never set: in a text it shows as 0, though GetCounterValue would give -1.
    EXPECT_THAT(stage.Listen(), ElementsAre("blah", "(+Stop 0!)", "listen"));

    // Puts an index that fits no object ahead of the real one, so the search has to report it and
    // carry on to reach Stop.
    stage.manager->disruptionPunchlines.insert(stage.manager->disruptionPunchlines.begin(), 99);
    stage.manager->Disrupt(NameHash("Other"));
    // An unknown disruption interrupts, and then the same choice is offered again.
    EXPECT_THAT(stage.Listen(), ElementsAre("(interruption)", "listen"));
    stage.manager->Disrupt(NameHash("Stop"));
    // The answer "What?" is not offered to the audience itself; the next line heard is "bye",
    // where its goto leads.
    EXPECT_THAT(stage.Listen(), ElementsAre("(interruption)", "bye", "(-)", "(end)"));
    // Each also accepts an empty list, so this allows complaints about 99 and no others.
    EXPECT_THAT(stage.game.TakeErrors(), testing::Each(HasSubstr("no object 99")));
}

TEST(StoryManager, AStoryLaunchedAtTheEndOfAnotherRuns) {
    StoryStage stage;
    stage.stories.Write("second", "script: [{say: A, text: two}]");
    stage.manager->onEndStory.Join(stage.audience, [&] {
        // Without this the end of the second story would start it again. It drops the audience's
        // own listener too, which is why no "(end)" follows "two".
        stage.manager->onEndStory.Clear();
        stage.manager->Start("second", 0, 3);
    });
    EXPECT_THAT(stage.Start("script: [{say: A, text: one}]"), ElementsAre("one", "(end)", "two"));
}

TEST(StoryManager, AStepUnderWayNeverReachesTheNextStory) {
    StoryStage stage({.loadable = {"empty"}});
    stage.stories.Write("empty", FictionObjects());
    stage.stories.Write("old", "script: [{do: {set: Old}}, {do: {load: empty}}]");
    // Replaced in turn at each of its system steps, and while its second file loads.
    for (int frames = 0; frames <= 3; ++frames) {
        stage.manager->Start("old", 0, 3);
        stage.game.Step(frames);
        EXPECT_THAT(stage.Start("script: [{say: A, text: new}]"), ElementsAre("new", "(end)")) << frames;
        EXPECT_THAT(Story::Current()->Tags().ActiveTags(), IsEmpty());
    }
}

TEST(StoryManager, EffectsReachTheScene) {
    StoryStage stage;
    stage.game.Load(R"(
        - {name: Gate, active: false}
        - {name: Shed, active: false}
        - name: Listeners
          components:
            - FictionEventListener: {eventName: Open, onEventFired: [{target: /Gate, call: SetActive, with: true}]}
            - FictionEventListener: {eventName: open, onEventFired: [{target: /Shed, call: SetActive, with: true}]}
            - FictionEventListener:
                eventName: Quit
                onEventFired: [{target: /Listeners, call: SetActive, with: false}]
    )",
                    "Yard");
    // The order of the events matters. Open reaches the gate's listener, Quit switches the
    // listeners' object off, and so open comes too late for the shed. The shed would also wake if
    // Open matched open, so the check covers case as well. With one choice allowed, the priority
    // of 1 lets "high" win over "low".
    EXPECT_THAT(stage.Start(R"(
        script:
          - do: [{event: Open}, {event: Quit}, {event: open}, {forceButton: true}, {maxChoices: 1}]
          - do: {animate: Keeper, trigger: Wave, delay: 0.5}
            choices: [{text: low}, {text: high, priority: 1}]
    )"),
                ElementsAre("(Keeper waves 0.5)", "high"));
    EXPECT_TRUE(stage.game.Find("Gate").IsActive());
    EXPECT_FALSE(stage.game.Find("Shed").IsActive());
    EXPECT_TRUE(stage.game.Find("Force Button").IsActive());
}

TEST(StoryManager, TheDebuggingRegistryListsAStoryOnce) {
    StoryStage stage;
    stage.Start("script: [{say: A, text: one}]");
    const auto registry = RezazidErurazDebug::instance();
    registry->AddStory(Story::Current());
    registry->AddStory(Story::Current());
    EXPECT_EQ(registry->Stories().size(), 1u);
    EXPECT_EQ(registry->GetObject().Name(), "Debug");
}

TEST(GlobalObjects, TagsAndCountersPassFromStoryToStory) {
    StoryStage stage;
    const auto globals = FictionGlobalObjects::instance();
    stage.Start(R"(
        script:
          - do:
              - setGlobal: [Met, Gone]
              - clearGlobal: Gone
              - set: Local
              - declare: Price
                value: 7
              - countGlobal: Coins + Price
              - countGlobal: Coins * 2
              - countGlobal: Spare = 1
              - forgetGlobal: Spare
    )");
    // Coins starts from nothing: 0 + 7 = 7, then 7 * 2 = 14. Spare was forgotten, and Price
    // belongs to the story, so neither is among the globals.
    EXPECT_THAT(globals->GetCounters(), ElementsAre(Pair(NameHash("Coins"), 14)));
    EXPECT_THAT(stage.Start("script: [{if: [Met, not Gone, not Local], say: A, text: '{count Coins}'}]"),
                ElementsAre("14", "(end)"));

    globals->ClearAllTagsAndCounters();
    EXPECT_THAT(Story::Current()->Tags().ActiveTags(), IsEmpty());
    // Clearing the globals takes the tags from the current story at once, but the story keeps its
    // own value of the counter.
    EXPECT_EQ(Story::Current()->GetCounterValue(NameHash("Coins")), 14);
}

TEST(GlobalObjects, ASecondInstanceDestroysItsObject) {
    StoryStage stage;
    // Asking for the instance first makes sure there is one before the scene brings a second.
    const auto first = FictionGlobalObjects::instance();
    stage.game.Load("[{name: Second, components: [FictionGlobalObjects]}]", "Other");
    EXPECT_FALSE(Stage::FindObject("Second"));
    EXPECT_EQ(FictionGlobalObjects::instance(), first);
}

}  // namespace
}  // namespace Testing
