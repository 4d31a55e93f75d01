/*
 * Tests stories written as YAML in three ways: played choice by choice, refused with a message and
 * a position, and cooked into a folder that Check then reads. StoryStage returns what is seen up
 * to the next stop, as a list of spoken texts that ends with the open choices or with (end).
 */
#include <sstream>

#include "narrative/StoryStage.h"
#include "tools/Check.h"
#include "tools/Cook.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StorySource, AScriptReadsFromTopToBottomAndGoesRoundWhatDoesNotHold) {
    StoryStage stage;
    // Day starts at 2, so the first condition holds and fresh is said; 2 < 3 then gives early.
    // Tired is not set, which leaves sleep as the sole choice.
    EXPECT_THAT(stage.Start(R"(
        script:
          - do: {declare: Day, value: 2, loop: [1, 3]}
          - {label: morning, once: true, say: A, text: hello}
          - if: [Day = 2, not Tired]
            say: A
            text: fresh
            else:
              - {say: A, text: "day {count Day}"}
          - oneOf:
              - {if: Day < 3, say: A, text: early}
              - {if: Day >= 3, do: {set: Tired}}
          - choices:
              - {text: sleep, do: {count: Day + 1}, goto: morning}
              - {text: leave, if: Tired, then: [{say: A, text: so soon?}]}
          - {say: A, text: bye, goto: end}
    )"),
                ElementsAre("hello", "fresh", "early", "sleep"));
    // Day becomes 3. The jump back to morning skips hello, which is said once, and takes the else
    // branch; the second entry of oneOf then sets Tired, which opens leave.
    EXPECT_THAT(stage.Choose("sleep"), ElementsAre("day 3", "leave | sleep"));
    // 3 + 1 goes round to 1 in the loop from 1 to 3, and Tired is still set.
    EXPECT_THAT(stage.Choose("sleep"), ElementsAre("day 1", "early", "leave | sleep"));
    // After the choice's own lines the script goes on with what follows the choices.
    EXPECT_THAT(stage.Choose("leave"), ElementsAre("so soon?", "bye", "(end)"));
}

TEST(StorySource, MistakesAreReportedWhereTheyStand) {
    const std::pair<const char*, const char*> cases[] = {
        {"{say: A, en: a, fr: b}", "the text in 'zh' is missing"},
        {"{text: a}", "needs 'say'"},
        {"{say: A, text: a, gotto: x}", "did you mean 'goto'"},
        {"{goto: nowhere}", "unknown label"},
        {"{label: top}", "is taken"},
        {"{then: [{goto: end}, {say: A, text: a}]}", "nothing leads here"},
        {"{if: Coins>3}", "a condition such as"},
        {"{do: {sett: A}}", "did you mean 'set'"},
        {"{do: {count: N ^ 2}}", "a sum such as"},
        {"{do: {load: nowhere}}", "unknown story"},
        {"{do: {offer: Wait}}", "unknown disruption"},
        {"{say: A, text: '{word what}'}", "unknown coded word"},
        {"{say: A, text: '{count N}<?Wait=1>'}", "no <markup>"},
        {"{choices: [{text: a, players: 2}]}", "from 1 to 1"},
    };
    Game game;
    const Stories stories(game);
    for (const auto& [entry, complaint] : cases) {
        const std::string source = fmt::format("script:\n  - label: top\n  - {}", entry);
        EXPECT_THAT([&] { stories.Write("bad", source); }, testing::ThrowsMessage<Stage::ContentError>(testing::AllOf(
                                                               HasSubstr("bad:3"), HasSubstr(complaint))));
    }
}

TEST(StoryCheck, LoadsACookedFolderThatHoldsOnlyStoriesInTheModeItsSettingsName) {
    const std::pair<std::string, std::string> modes[] = {{"NETBinary", "story-nrbf"}, {"Protobuf", "story-protobuf"}};
    for (const auto& [mode, fixture] : modes) {
        const Stage::Files::TemporaryFolder folder;
        const auto write = [&](const std::string& file, std::string_view bytes) {
            Stage::Files::Replace(folder.Path() / "source/Rezazid Eruraz" / file, bytes);
        };
        // Doubled braces are literal ones for fmt::format; the single pair takes the mode.
        write("Settings.yaml", fmt::format("{{encoding: {}, languages: {{en: English}}, scrollingSpeeds: [1], "
                                           "codedWords: {{generator: AlienWordsGenerator}}}}",
                                           mode));
        write("Files/a/b.story.yaml", "script: [{say: A, en: Hello}]");
        // These go in as bytes already stored in the encoding that the settings name, beside a
        // story still written as YAML.
        for (const std::string file : {"gate_0.bytes", "gate_infos.bytes"}) {
            write("Files/gate/" + file, ReadFixture("stored/" + fixture + "/" + file));
        }
        const auto cooked = folder.Path() / "cooked";
        ASSERT_TRUE(Wendrake::Tools::Cook(folder.Path() / "source", cooked));
        std::ostringstream report;
        EXPECT_TRUE(Wendrake::Tools::Check(cooked, report));
        EXPECT_EQ(report.str(), "a/b: 2 objects\ngate: 4 objects\n");

        // Set up after the good check, so that unexpected messages from that one are not hidden.
        const Stage::Log::Redirection silence([](const auto&) {});
        // Cuts the file short. This needs a stored file longer than 500 bytes, since resize_file
        // would pad a shorter one with zeros.
        std::filesystem::resize_file(cooked / StoryFiles::ObjectsFile("gate", 0), 500);
        EXPECT_FALSE(Wendrake::Tools::Check(cooked, report));
    }
}

}  // namespace
}  // namespace Testing
