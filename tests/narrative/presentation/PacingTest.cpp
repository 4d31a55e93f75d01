/*
 * Checks when lines, choices and disruptions appear, using the full narrative scene. The tests
 * play a script, run the clock to just before and just after a moment, and look at the bubbles and
 * buttons. They cover speakers who take turns or are cut off, clicks that are waited for, killed
 * stories and speakers who are absent. A few reach past scripts, to the button panel, the
 * animators' manager or stories made of objects.
 */
#include "engine/animation/Animator.h"
#include "narrative/presentation/DialogueStage.h"
#include "narrative/presentation/FictionAnimatorsManager.h"
#include "narrative/presentation/FictionButtonsManager.h"
#include "narrative/rules/Story.h"
#include "narrative/rules/effects/CounterEffects.h"
#include "world/states/StateCollections.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using PacingTest = DialogueStage;

TEST_F(PacingTest, LinesWaitForTheSpeakerAndChoicesForTheLines) {
    Play(R"(
        script:
          - {say: Ann, text: Good morning to you}
          - {say: Player, text: And to you}
          - choices:
              - {text: Tea, then: [{say: Ann, text: Here}]}
              - {text: Nothing, silent: true, choices: [{text: Really}]}
    )");
    EXPECT_TRUE(Says("Ann", "Good morning to you"));
    // The other bubble has to be empty at this moment, which shows that the two lines did not
    // overlap.
    EXPECT_EQ(Said("Player"), "");
    EXPECT_TRUE(Says("Player", "And to you"));
    EXPECT_EQ(Said("Ann"), "");
    EXPECT_THAT(Offered(), IsEmpty());

    game.Run(1);
    EXPECT_THAT(Offered(), ElementsAre("Nothing", "Tea"));
    Choose("Nothing");
    // A silent choice opens no bubble and leads straight to the choices behind it, while "Really"
    // is spoken like a line.
    EXPECT_FALSE(Bubble("Player").active());
    EXPECT_THAT(Offered(), ElementsAre("Really"));
    Choose("Really");
    EXPECT_TRUE(Says("Player", "Really"));
    EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(PacingTest, ATimedLineCutsInAndTheChoicesFollowItsDelay) {
    Play(R"(
        script:
          - {say: Ann, text: "Well<?Wait=20>"}
          - {say: Player, text: Now, delay: 2, choices: [{text: A}, {text: B}, {text: C}, {text: D}, {text: E}]}
    )");
    // Ann's line would hold for 20 seconds, but the player's has a delay of 2. It is absent at 1.9
    // and there at 2.1, beside Ann's bubble, which stays open.
    game.Run(1.9f);
    EXPECT_FALSE(Bubble("Player").active());
    game.Run(0.2f);
    EXPECT_TRUE(Bubble("Player").active() && Bubble("Ann").active());
    // The choices wait for the same 2 seconds after the line: none at 3.9, and there at 4.2. Four
    // of the five written ones are shown.
    game.Run(1.8f);
    EXPECT_THAT(Offered(), IsEmpty());
    game.Run(0.3f);
    EXPECT_EQ(Offered().size(), 4);
}

TEST_F(PacingTest, WaitsForTheForceButton) {
    Delayer().waitForClick = true;
    game.Find("Force Button").SetActive(true);
    Play("script: [{say: Ann, text: One}, {say: Player, text: Two, delay: 1}]");
    game.Run(5);
    // Joining both texts checks two things at once: who speaks, and that the other is silent. The
    // delay of 1 has long passed, so the click is what the second line waits for.
    EXPECT_EQ(Said("Ann") + Said("Player"), "One");
    hand.Tap("Force Button");
    game.Run(5);
    EXPECT_EQ(Said("Ann") + Said("Player"), "Two");
}

TEST_F(PacingTest, ASpeakerWhoIsCutOffDoesNotWaitForAClick) {
    Delayer().waitForClick = true;
    Play("script: [{say: Ann, text: One}, {say: Ann, text: Two}]");
    game.Run(1);
    // Replaces the story while Ann is still waiting for a click, and no click is given here.
    Play("script: [{say: Player, text: Three}]");
    game.Run(1);
    EXPECT_EQ(Said("Ann") + Said("Player"), "Three");
}

// Ann talks on, and the player may cut in with "Stop", which these lines answer.
std::string ATalkWithACutIn(std::string_view answer) {
    // The script's own braces are doubled because fmt reads single ones as places for arguments.
    // The wait of 5 seconds keeps Ann on her second line, which leaves time to cut in before the
    // lines marked as never heard.
    return fmt::format(R"(
        script:
          - {{say: Ann, text: Listen, do: {{offer: Stop}}}}
          - {{say: Ann, text: "On and on<?Wait=5>"}}
          - {{say: Ann, text: Never said, choices: [{{text: Never offered}}]}}
        disruptions:
          Stop:
            text: Stop
            then: {}
    )",
                       answer);
}

TEST_F(PacingTest, ADisruptionIsSaidAndAnsweredOnce) {
    Play(ATalkWithACutIn(R"([{say: Ann, text: Oh, do: {count: Stops + 1}}, {say: Ann, text: "{count Stops} time"}])"));
    // Stop is offered by the first line but gets its button only when that line ends.
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_TRUE(Says("Ann", "On and on"));
    Choose("Stop");
    EXPECT_TRUE(Says("Player", "Stop"));
    EXPECT_TRUE(Says("Ann", "Oh"));
    // A count of 1 shows that the effect of "Oh" ran once.
    EXPECT_TRUE(Says("Ann", "1 time"));
    game.Run(2);
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_FALSE(Manager().RunningStory());
}

TEST_F(PacingTest, ADisruptionWhoseAnswerIsNotSpokenGoesOnAfterIt) {
    Play(ATalkWithACutIn(
        "[{say: Ann, text: Unheard, silent: true}, {say: Ann, text: After all, choices: [{text: Yes}]}]"));
    EXPECT_TRUE(Says("Ann", "On and on"));
    Choose("Stop");
    // The silent answer is passed over without a bubble, and the story goes on to the line behind
    // it.
    EXPECT_TRUE(Says("Ann", "After all"));
    game.Run(2);
    EXPECT_THAT(Offered(), ElementsAre("Yes"));
}

// Nobody would answer it: neither an offer on the last line nor one made before.
TEST_F(PacingTest, ADisruptionIsNotOfferedOnceItsStoryHasEnded) {
    for (const char* more : {"", ", {say: Ann, text: More}"}) {
        Play(
            fmt::format("script: [{{say: Ann, text: Listen, do: {{offer: Stop}}}}{}]\n"
                        "disruptions: {{Stop: {{text: Stop, then: [{{say: Ann, text: Oh}}]}}}}",
                        more));
        game.Run(3);
        EXPECT_FALSE(Manager().RunningStory()) << more;
        EXPECT_THAT(Offered(), IsEmpty()) << more;
    }
}

TEST_F(PacingTest, ADisruptionThatIsOfferedAgainCanBeWithdrawnAgain) {
    auto& panel = game.Find<FictionButtonsManager>();
    panel.AddDisruptionButton("Other", 1);
    panel.AddDisruptionButton("Stop", 2);
    panel.RemoveDisruptionButton(1);
    // Offering Stop under the same number again must not leave a second button, since a single
    // removal has to take it away. Removing it once more then has to do nothing.
    panel.AddDisruptionButton("Stop", 2);
    panel.RemoveDisruptionButton(2);
    panel.RemoveDisruptionButton(2);
    EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(PacingTest, AKilledStoryOffersNoChoices) {
    Play("script: [{say: Ann, text: One}, {say: Ann, text: Two, choices: [{text: Late}]}]");
    // Kills the story in the gap between its last line and the choices that would follow.
    EXPECT_TRUE(Says("Ann", "Two"));
    Manager().Kill();
    game.Run(2);
    EXPECT_THAT(Offered(), IsEmpty());
}

// Even a line that waits for a click, which the force button may no longer be there to give.
TEST_F(PacingTest, AKilledStoryFallsSilentAtOnce) {
    Delayer().waitForClick = true;
    // The kill has to end the wait for a click as well, or the story played afterwards would not
    // be heard.
    Play("script: [{say: Narrator, text: Held here, showName: false}, {say: Ann, text: Later}]");
    EXPECT_TRUE(Says("Narrator", "Held here"));
    Manager().Kill();
    game.Step();
    EXPECT_FALSE(Bubble("Narrator").active());
    Play("script: [{say: Ann, text: Anew}]");
    EXPECT_TRUE(Says("Ann", "Anew"));
}

// A story file may offer a line and a player input on a turn that is not the player's, which no script makes. Whichever
// is drawn, the story goes on from it as from any line: its effects play and, for the input, the player's turn is
// counted. The input is said once, unless it is one to choose in silence.
TEST_F(PacingTest, AnInputDrawnForThePlayerIsSaidOnceAndTheStoryGoesOn) {
    const auto counting = [](std::string_view name, int value, char16_t operation, std::uint8_t turns) {
        auto effect = std::make_shared<Effects::UpdateCounter>();
        effect->hash = Stage::NameHash(name);
        effect->effectValue = value;
        effect->operatorToUse = operation;
        // The effect waits until this many player turns have been counted, so Turns is set only if
        // the story counted one; 0 makes it play at once.
        effect->delayed = turns;
        return effect;
    };
    const auto line = [](std::string speaker, std::string text, bool input) {
        auto object = std::make_shared<CustomPunchline>();
        object->speaker = std::move(speaker);
        object->SetText(std::move(text), false);
        object->SetPlayerInput(input);
        return object;
    };
    Texts heard;
    for (const char* speaker : {"Ann", "Player"}) {
        SpeechBubble& bubble = Bubble(speaker);
        // Notes a line when its bubble closes, so a line said twice would appear twice.
        bubble.onDeactivation.Join(&bubble, [&heard, &bubble, speaker] {
            heard.push_back(fmt::format("{}: {}", speaker, bubble.displayer()->textComponent()->Content()));
        });
    }

    for (const bool visible : {true, false}) {
        const LinePtr input = line("Player", "Me", true);
        input->visible = visible;
        const FictionObjects objects{std::make_shared<Node>(), line("Ann", "Hello", false), input,
                                     line("Ann", "Bye", false)};
        objects[0]->SetHashedTags({{Stage::NameHash("Start"), false}});
        objects[0]->SetChildren({1, 2});
        objects[0]->SetEffects({counting("Turns", 1, u'=', 1)});
        objects[1]->SetChildren({3});
        objects[2]->SetChildren({3});
        objects[2]->SetEffects({counting("Said", 1, u'+', 0)});
        stories.Write("fork", objects);

        std::set<std::tuple<Texts, int, int>> outcomes;
        for (std::uint64_t seed = 0; seed < 16; ++seed) {
            Stage::Random::Shared() = Stage::RandomGenerator(seed);
            Manager().Start("fork", 0, 3);
            // Holding the pointer keeps the counters readable once the manager has let go of the
            // ended story.
            const std::shared_ptr<Story> story = Manager().RunningStory();
            // The end of the story is not enough, because "Bye" is noted only when Ann's bubble
            // closes.
            EXPECT_TRUE(game.RunUntil([&] { return !Manager().RunningStory() && !Bubble("Ann").active(); })) << seed;
            // Leaves time for a line that is wrongly said again to be noted in this round.
            game.Run(1);
            outcomes.emplace(std::exchange(heard, {}), story->GetCounterValue(Stage::NameHash("Said")),
                             story->GetCounterValue(Stage::NameHash("Turns")));
        }
        const Texts afterInput = visible ? Texts{"Player: Me", "Ann: Bye"} : Texts{"Ann: Bye"};
        // When Ann's line is drawn, both counters stay unset and read -1. When the input is drawn,
        // its own effect raises Said from nothing to 1, and the turn it counts releases the effect
        // that sets Turns to 1.
        EXPECT_THAT(outcomes, UnorderedElementsAre(std::tuple(Texts{"Ann: Hello", "Ann: Bye"}, -1, -1),
                                                   std::tuple(afterInput, 1, 1)))
            << visible;
    }
}

TEST_F(PacingTest, ALoopOfAbsentSpeakersLetsTheFramesGoOn) {
    Play("script: [{label: again, say: Ghost, text: Boo}, {say: Ghost, text: Boo, goto: again}]");
    // Nothing holds up a line without a speaker, so if the loop were run through within one frame,
    // this call would not return.
    game.Step(5);
    EXPECT_TRUE(Manager().RunningStory());
}

TEST_F(PacingTest, ALineForAnAbsentSpeakerTakesNoTurn) {
    Play(R"(
        script:
          - {say: Ann, text: "Well<?Wait=20>"}
          - {say: Ghost, text: Boo, delay: 1}
          - {say: Player, text: "Now<?Wait=20>"}
    )");
    // Ghost's line comes due at 1 second. As nobody speaks it, the player's line follows at once
    // without waiting, and at 1.5 both bubbles are open.
    game.Run(1.5f);
    EXPECT_TRUE(Bubble("Player").active() && Bubble("Ann").active());
}

TEST_F(PacingTest, APassageEndsOnceItHasBeenRead) {
    stories.Write("page", "narration: {Dawn: [{text: It was dawn}, {say: Ann, text: So it was, hold: 3}]}");
    // The end of the passage switches the director off, so whether it is active tells whether the
    // passage is still going on.
    game.Load(R"(
        - name: Director
          components:
            - StateMachine:
                states:
                  Telling:
                    actions:
                      - Call:
                        - target: {FictionStory: {file: page/Dawn, onEndStory: {call: SetActive, with: false}}}
                          call: FictionStory.Launch
    )",
              "Page");
    EXPECT_TRUE(Says("Narrator", "It was dawn"));
    EXPECT_TRUE(Says("Ann", "So it was"));
    // The last line is held for 3 seconds after its text is complete: the passage is still open
    // after 3 and over after 4.
    game.Run(3);
    EXPECT_TRUE(game.Find("Director").IsActive());
    game.Run(1);
    EXPECT_FALSE(game.Find("Director").IsActive());
}

TEST_F(PacingTest, EmotionsBecomeCountersRoundedToEven) {
    // Both values lie exactly halfway, and the even neighbour wins: 49.5 goes up to 50, 48.5 goes
    // down to 48. Rounding halves up would give 49 for Fear.
    game.Find<Wendrake::EmotionCollection>().SetStateValue(Stage::NameHash("Joy"), 49.5f);
    game.Find<Wendrake::EmotionCollection>().SetStateValue(Stage::NameHash("Fear"), 48.5f);
    Play(R"(script: [{say: Ann, text: "{count Joy} {count Fear}"}])");
    EXPECT_TRUE(Says("Ann", "50 48"));
}

TEST_F(PacingTest, DelayedAnimatorActionsRunLatestFirst) {
    Play("script: [{say: Ann, text: Hello}]");
    const auto& animator = game.Find<Stage::Animator>("Ann");
    // Both calls fall due after 1 second. The later one, false, runs first and the earlier one,
    // true, last, so Dance ends up true; in the order of the calls it would end up false.
    game.Find<FictionAnimatorsManager>().SetBool("Ann", 1, Stage::NameHash("Dance"), true);
    game.Find<FictionAnimatorsManager>().SetBool("Ann", 1, Stage::NameHash("Dance"), false);
    game.Run(0.9f);
    EXPECT_FALSE(animator.Bool("Dance"));
    game.Run(0.2f);
    EXPECT_TRUE(animator.Bool("Dance"));
}

}  // namespace
