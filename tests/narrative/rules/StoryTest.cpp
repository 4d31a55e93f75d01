/*
 * Runs stories from start to end and checks which lines and choices they offer. Most tests hand a
 * script to the stage, which returns the texts on offer up to the next choice or the end, then
 * choose by text and compare again. The first ones build story objects by hand to look at the
 * candidates alone. The last ones check the text itself: coded words and the tags that read
 * counters.
 */
#include "narrative/StoryStage.h"
#include "narrative/rules/CodedWords.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// A start object with these choices as its children, named "A", "B" and so on.
FictionObjects Fan(const std::vector<int>& priorities) {
    FictionObjects objects{std::make_shared<Node>()};
    std::vector<int> children;
    for (const int priority : priorities) {
        const auto line = std::make_shared<CustomPunchline>();
        line->SetText(std::string(1, 'A' + children.size()), false);
        line->SetPriority(priority);
        line->SetPlayerInput(true);
        // Children are indices into objects, so the index is taken before the line is added. With
        // the start object at 0, "A" gets 1.
        children.push_back(objects.size());
        objects.push_back(line);
    }
    objects[0]->SetChildren(children);
    return objects;
}

std::string CandidatesOfFan(const StoryStage& stage, const FictionObjects& fan, int max, bool shuffle) {
    // The fan is written out and read back by the Story, so changes to it must be made before this
    // call.
    stage.stories.Write("fan", fan);
    const auto story = std::make_shared<Story>("fan", 0, max, shuffle);
    story->Select(story->Objects()[0]);
    MoveNextResult step;
    stage.manager->StartSequence(story->MoveNext(step));
    // The result is read straight after StartSequence, so the step has to finish without waiting
    // for a frame.
    std::string names;
    for (const FictionObjectPtr& candidate : step.result.value()) names += AsLine(candidate)->GetText();
    return names;
}

TEST(Story, CandidatesAreSortedCutAndShuffledWithoutAdvancingTheGenerator) {
    StoryStage stage;
    // The highest priority comes first, and among equals the one written last. In the next case
    // 200, 100 and 7 survive the cut to three.
    EXPECT_EQ(CandidatesOfFan(stage, Fan({1, 1, 2}), 3, false), "CBA");
    EXPECT_EQ(CandidatesOfFan(stage, Fan({0, 100, 5, 200, 7}), 3, false), "DBE");
    EXPECT_EQ(CandidatesOfFan(stage, Fan({0, 0}), -1, false), "");

    // A copy of the shared generator, compared at the end: a shuffle must leave no trace in the
    // random numbers drawn after it.
    const Stage::RandomGenerator before = Stage::Random::Shared();
    EXPECT_EQ(CandidatesOfFan(stage, Fan({0, 0}), 3, true), "BA");
    // These are the two orders in which none of the three keeps its written place.
    EXPECT_THAT(CandidatesOfFan(stage, Fan({0, 0, 0}), 3, true), testing::AnyOf("BCA", "CAB"));
    EXPECT_EQ(Stage::Random::Shared(), before);
}

TEST(Story, ABadChildIsSkippedAndAnEmptyTextSaysSo) {
    StoryStage stage;
    const FictionObjects fan = Fan({0});
    // The fan holds objects 0 and 1, so -1 and 2 point outside it and only 1 can be offered.
    fan[0]->SetChildren({-1, 1, 2});
    AsLine(fan[1])->SetText("", false);
    EXPECT_EQ(CandidatesOfFan(stage, fan, 3, false), "Missing text");
    EXPECT_EQ(stage.game.TakeErrors().size(), 2u);
}

TEST(Story, TurnsPassBetweenPlayersUnlessKeptAndGoToWhoeverHasAChoice) {
    StoryStage stage;
    EXPECT_THAT(stage.Start(R"(
        players: 2
        script:
          - label: again
            choices:
              - {text: pass, goto: again}
              - {text: keep, players: 1, do: {keepTurn: true}, goto: again}
              - {text: mine, players: 2, do: {set: Seen, players: 1}}
          - choices: [{text: second only, players: 2}]
          - {if: Seen, say: A, text: seen by the first}
    )"),
                ElementsAre("keep | pass"));
    // keepTurn leaves the turn with player 1, so the same offer returns. After "pass" it is player
    // 2 who is asked, and "keep" gives way to "mine".
    EXPECT_THAT(stage.Choose("keep"), ElementsAre("keep | pass"));
    EXPECT_THAT(stage.Choose("pass"), ElementsAre("mine | pass"));
    // The turn would now go to player 1, who has no choice here, so player 2 is asked again. After
    // that player 1 is next, and Seen was set for that player, so the last line is read.
    EXPECT_THAT(stage.Choose("mine"), ElementsAre("second only"));
    EXPECT_THAT(stage.Choose("second only"), ElementsAre("seen by the first", "(end)"));
}

TEST(Story, DelayedEffectsCountChoicesAndStartAgainWhenQueuedTwice) {
    StoryStage stage;
    stage.Start(R"(
        script:
          - label: hub
            choices:
              - {text: "arm {count N}", do: [{count: N * 2, after: 2}, {count: N + 5, after: 2}], goto: hub}
              - {text: wait, do: {count: N + 1}, goto: hub}
    )");
    stage.Choose("arm 0");
    // Arming again restarts the count of two choices. Otherwise the first wait would already set
    // off the effects.
    stage.Choose("arm 0");
    EXPECT_THAT(stage.Choose("wait"), ElementsAre("arm 1 | wait"));
    // The delayed effects come before the wait's own, the last queued first: N is 1, then 1 + 5 =
    // 6, 6 * 2 = 12, and 12 + 1 = 13.
    EXPECT_THAT(stage.Choose("wait"), ElementsAre("arm 13 | wait"));
}

TEST(Story, TagEffectsSwitchSomeAllOrNone) {
    // A pick larger than the list takes all of it and a negative one takes none. Chance 1 is
    // certain and chance 0 never happens. In the last row the ban comes first, so only B is set.
    const std::pair<const char*, std::size_t> cases[] = {
        {"{set: [A, B, C], pick: 2}", 2},
        {"{set: [A, B, C], pick: 9}", 3},
        {"{set: [A, B, C], pick: -1}", 0},
        {"{set: [A, B], chance: 1}, {set: C, chance: 0}", 2},
        {"{set: [A, B, C]}, {clear: [A, B, C], pick: 2}", 1},
        {"{set: [A, B, C]}, {clear: A}, {clear: B, chance: 1}, {clear: C, chance: 0}", 1},
        {"{ban: A}, {set: [A, B]}", 1},
    };
    StoryStage stage;
    for (const auto& [effects, count] : cases) {
        stage.Start(fmt::format("script: [{{do: [{}]}}]", effects));
        EXPECT_EQ(Story::Current()->Tags().ActiveTags().size(), count) << effects;
    }
}

TEST(Story, AForgottenCounterFailsConditionsUntilItIsCountedAgain) {
    StoryStage stage;
    // Once forgotten, N is neither 3 nor in the way of M, which was declared after it. Counting it
    // again makes it anew with the value 2.
    EXPECT_THAT(stage.Start(R"(
        script:
          - do: [{declare: N, value: 3}, {declare: M, value: 1}, {forget: N}]
          - {if: N = 3, say: A, text: kept}
          - {if: M = 1, say: A, text: the other kept}
          - do: {count: N + 2}
          - {if: N = 2, say: A, text: counted from nothing}
    )"),
                ElementsAre("the other kept", "counted from nothing", "(end)"));
}

TEST(Story, UsedFlagsSurviveAVisitToAnotherFileButNotANewStory) {
    // The used flags have to hold with both encodings of the story files.
    for (const char* encoding : {"Protobuf", "NETBinary"}) {
        StoryStage stage({.encoding = encoding, .loadable = {"test", "harbour/night"}});
        stage.stories.Write("harbour/night", "script: [{say: A, en: night, fr: nuit, zh: 夜, do: {load: test}}]");
        const auto source = "script: [{choices: [{text: sail, once: true, do: {load: harbour/night}}, {text: stay}]}]";
        stage.Start(source, 1);
        // Language 1 picks the French line. The second file then loads the first one again, where
        // "sail" is gone because it was taken once.
        EXPECT_THAT(stage.Choose("sail"), ElementsAre("nuit", "stay"));
        // The story is left while "stay" is still on offer, so that offer is cleared before the
        // next one starts.
        stage.audience->offered.clear();
        EXPECT_THAT(stage.Start(source), ElementsAre("sail | stay"));
    }
}

TEST(Story, ALaterFileThatCannotBeLoadedEndsTheStory) {
    StoryStage stage({.loadable = {"a/gone", "damaged"}});
    // This file exists but cannot be decoded, whereas a/gone has no file at all.
    stage.game.WriteContent(StoryFiles::ObjectsFile("damaged", 0), "\x0a\x7f");
    const std::pair<const char*, const char*> cases[] = {
        {"a/gone", "File is missing : Rezazid Eruraz/Files/a/gone/gone.bytes"},
        {"damaged", "Cannot decode damaged_0.bytes"},
    };
    for (const auto& [file, error] : cases) {
        // The line after the failed load must not be read: the story goes straight to its end and
        // the error is only logged.
        EXPECT_THAT(stage.Start(fmt::format("script: [{{do: {{load: {}}}}}, {{say: A, text: no}}]", file)),
                    ElementsAre("(end)"));
        EXPECT_THAT(stage.game.TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    // When the very first file is missing there is no story to end, so Start throws instead.
    EXPECT_THAT(
        [&] { stage.manager->Start("gone", 0, 3); },
        testing::ThrowsMessage<std::runtime_error>("File is missing : Rezazid Eruraz/Files/gone/gone_infos.bytes"));
}

TEST(DynamicText, ACodedWordIsLearntInTheStorysLanguageAndForgottenWithTheScene) {
    StoryStage stage({.words = "home: {en: [nest, home], fr: [nid, chez-été], zh: [巢, 家]}",
                      .wordStyle = "{generator: AlienWordsGenerator, upperCase: true, color: '#ff8000'}"});
    const auto source = R"(
        script:
          - {say: A, text: "{word home}", do: {learn: home, step: 1}}
          - {say: A, text: "{word home}", do: {learn: home}}
          - {say: A, text: "{word home}"}
    )";
    // Six to twelve capitals in all: one to three groups of three, an optional hyphen, and three
    // more.
    const auto gibberish = MatchesRegex("<color=#FF8000>([A-Z]{3}){1,3}-?[A-Z]{3}</color>");
    // The word is gibberish until learnt. The first step gives the first French form and the next
    // learn the second, with capitals that cover É as well.
    EXPECT_THAT(stage.Start(source, 1),
                ElementsAre(gibberish, "<color=#FF8000>NID</color>", "<color=#FF8000>CHEZ-ÉTÉ</color>", "(end)"));

    // Removes what was learnt along with its object, so the same script must begin with gibberish
    // again, now in English.
    Stage::DestroyNow(Stage::Ref(&CodedWords::instance()->GetObject()));
    EXPECT_THAT(stage.Start(source, 0), ElementsAre(gibberish, HasSubstr("NEST"), HasSubstr("HOME"), "(end)"));
}

TEST(DynamicText, TagsAreTakenLiterally) {
    StoryStage stage;
    // The texts below read N from the current story, so one has to be started first.
    stage.Start("script: [{do: {declare: N, value: 4}}]");
    const auto read = [](std::string_view text) {
        CustomPunchline line;
        line.SetText(fmt::format(fmt::runtime(text), Stage::NameHash("counter")), true);
        return line.GetText();
    };
    // The first tag after "<>" yields the value 4, the one without its last part yields -1, and
    // the one with an unknown number yields nothing. An empty "<>" stays as it is.
    EXPECT_EQ(read("<> <x {0} N x> <x {0} N> <x 5 N>."), "<> 4 -1 .");
    EXPECT_THROW(read("<b>"), std::runtime_error);
    EXPECT_THROW(read("<x {0}>"), std::runtime_error);
}

TEST(DynamicText, TheSettingsCanOnlyNameAGenerator) {
    StoryStage stage({.wordStyle = "{generator: StoryManager}"});
    EXPECT_EQ(CodedWords::instance()->GetWordValue("any"), "");
    EXPECT_THAT(stage.game.TakeErrors(), ElementsAre(HasSubstr("is not a generator")));
}

}  // namespace
}  // namespace Testing
