/*
 * Checks how the player's language is chosen, how texts are cooked, loaded and switched, and how
 * messages take turns on screen. Some tests cook sources from a temporary folder into the game's
 * content, others write the content files directly, faulty ones among them. The language is picked
 * when it is first asked for, so the device and the preferences have to be set before that. A
 * switch renews the widgets and the loaded tables first and tells its listeners afterwards.
 */
#include "engine/core/Preferences.h"
#include "engine/machines/StateMachine.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/Phone.h"
#include "engine/ui/Text.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "tools/Cook.h"
#include "world/text/Language.h"
#include "world/text/LanguageList.h"
#include "world/text/TextManager.h"
#include "world/text/TextUI.h"

namespace {

using namespace testing;
using namespace Wendrake;
using Stage::NameHash;

void SetDeviceLanguage(const std::string& name) {
    Stage::Phone::Get().Desktop<Stage::DesktopDevice>().language = name;
}

std::string Entry(std::string_view index, std::string_view value) {
    return fmt::format("<line><index>{}</index><value>{}</value></line>", index, value);
}

struct Languages : Test {
    Languages() { SetDeviceLanguage("English"); }

    // Cooks sources, with the sample's languages, into the test's content.
    bool Cook(std::initializer_list<std::pair<const char*, const char*>> files) {
        const Stage::Files::TemporaryFolder sources;
        // The order of the languages gives them their numbers: English 0, French 1, Chinese 2.
        Stage::Files::Replace(sources.Path() / "Rezazid Eruraz/Settings.yaml", R"(
          encoding: Protobuf
          languages: {en: English, fr: French, zh: Chinese}
          scrollingSpeeds: [1]
          codedWords: {generator: AlienWordsGenerator, color: "#ffffff"})");
        for (const auto& [name, text] : files) Stage::Files::Replace(sources.Path() / name, text);
        return Tools::Cook(sources.Path(), game.ContentFolder());
    }
    const std::string& Shown(std::string_view path) { return game.Find<Stage::Text>(path).Content(); }

    Testing::Game game;
};

TEST_F(Languages, StartInTheDevicesUntilThePlayerHasChosen) {
    // On a first launch, marked by 0, the device's language wins over the stored one; later the
    // stored one wins. A language that isn't offered, German or Klingon here, gives English.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "French", "Chinese", "French"},  {0, "ChineseTraditional", "French", "Chinese"},
        {0, "German", "French", "English"},  {1, "French", "Chinese", "Chinese"},
        {1, "French", "Klingon", "English"},
    };
    for (const auto& [launched, device, stored, expected] : cases) {
        // The restart forgets the language picked in the last pass, so index() is -1 again until
        // lang() makes the choice.
        game.Restart();
        SetDeviceLanguage(device);
        Stage::Preferences::SetInt("FirstLaunchDone", launched);
        Stage::Preferences::SetString("Language", stored);
        EXPECT_EQ(Language::index(), -1);
        EXPECT_EQ(Language::lang(), expected);
        EXPECT_EQ(Stage::Preferences::String("Language"), expected);
        EXPECT_EQ(Language::IsProblematic(), Language::lang() == "Chinese");
    }
}

TEST_F(Languages, ASwitchReachesWidgetsTablesAndCreditsBeforeItIsAnnounced) {
    ASSERT_TRUE(Cook({
        {"Data/Text/Menu.texts.yaml", R"(1: {en: "Play <b>&</b> go", fr: Jouer, zh: 开始})"},
        {"Data/Text/Credits.texts.yaml", R"(2: {en: "A \n\n\n\n\n\n\n\n\n\nC\n\n\n\n\nD", fr: "Un\nDeux", zh: 一})"},
        {"Text/Actions.lines.yaml", "Take: {en: Take, fr: Prendre, zh: 拿起}"},
        {"Text/Shed.lines.yaml", "Take: Hidden\nRake: {en: Rake, fr: Râteau, zh: 耙子}"},
    }));
    game.Load(R"(
      - {name: Play, components: [TextController, MultilangText: {index: 1}]}
      - {name: Credits, components: [CreditsSplitter: {m_key: 2, m_texts: [/One, /Two, /Three]}]}
      - {name: One, components: [Text]}
      - {name: Two, components: [Text]}
      - {name: Three, components: [Text]})");
    TextManager::LoadFile("Shed");
    game.Step();
    EXPECT_EQ(Shown("Play"), "Play <b>&</b> go");
    // Five newlines part the credits, so the ten after A leave an empty part. Each part shown gets
    // a newline on both sides, and D is left over, as there are only three texts.
    EXPECT_THAT((std::array{Shown("One"), Shown("Two"), Shown("Three")}), ElementsAre("\nA\n", "\n\n", "\nC\n"));

    std::vector<std::string> seen;
    // Although it joins first, this listener has to run last: the other one overwrites seen, so
    // the 1 added here survives only in that order.
    Language::OnChangeLate().Join(&game.Find("Play"), [&](int index) { seen.push_back(std::to_string(index)); });
    Language::OnChange().Join(&game.Find("Play"), [&](int) {
        seen = {Shown("Play"), TextManager::GetLine(NameHash("Take")), TextManager::GetLine(NameHash("Rake"))};
    });
    Language::SetLanguage("Elvish");
    Language::SetLanguage("French");
    EXPECT_THAT(seen, ElementsAre("Jouer", "Prendre", "Râteau", "1"));
    EXPECT_THAT((std::array{Shown("One"), Shown("Two"), Shown("Three")}), ElementsAre("\nUn\nDeux\n", "", ""));

    EXPECT_THAT(TextManager::GetLines("Shed"), Optional(ElementsAre("Hidden", "Râteau")));
    // Both tables have an entry for Take, and the one in Actions wins until that table is
    // unloaded.
    TextManager::UnLoadFile("Actions");
    EXPECT_EQ(TextManager::GetLine(NameHash("Take")), "Hidden");
    EXPECT_FALSE(TextManager::GetLines("Actions"));
}

TEST_F(Languages, TheCookNamesTheLineOfAMistake) {
    // One cook reports all three mistakes. Keys must be unique across the files, and an unquoted
    // comma ends a text, so 'you' is read as the next language's code.
    EXPECT_FALSE(Cook({
        {"Data/Text/A.texts.yaml", "1: One"},
        {"Data/Text/B.texts.yaml", "2: Two\n1: Again"},
        {"Text/Short.lines.yaml", "Hello: {en: Hello, fr: Salut}"},
        {"Text/Comma.lines.yaml", "Hello: {en: Hello, you, fr: Salut, zh: 你好}"},
    }));
    EXPECT_THAT(game.TakeErrors(),
                UnorderedElementsAre(HasSubstr("B.texts.yaml:2: '1' has the same key as the entry at Data/Text/A"),
                                     HasSubstr("Short.lines.yaml:1: the text in 'zh' is missing"),
                                     HasSubstr("Comma.lines.yaml:1: 'you' is no language's code")));
}

TEST_F(Languages, AFaultyResourceIsReadAsFarAsItGoes) {
    // Space around indices and texts is cut, the wide ideographic one too. The second 9 is
    // reported and the first kept, and x ends the reading, so Late is not found and gives 0. Same
    // stands at both 9 and 3, and the one written first is found.
    game.WriteContent("Data/Text/English.xml", "<Text><!-- note -->" + Entry("9", "\n Same\u3000") +
                                                   Entry(" 3 ", "Same") + Entry("9", "Second") + Entry("x", "") +
                                                   Entry("4", "Late") + "</Text>");
    game.WriteContent("Data/Text/French.xml", "<Text><line>");
    EXPECT_EQ(Language::GetTextAtIndex(9), "Same");
    EXPECT_EQ(Language::GetIndexForText("Same"), 9);
    EXPECT_EQ(Language::GetIndexForText("Late"), 0);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Language English contain multiple key at index 9", HasSubstr("'x'")));

    // French can't be read and the other two numbers are out of range, which makes three errors.
    // French is current all the same: index 3 falls back to the English text, and 4, read in
    // neither language, gives the message with the key.
    Language::SetLanguage(1);
    Language::SetLanguage(3);
    Language::SetLanguage(-1);
    EXPECT_THAT(game.TakeErrors(), SizeIs(3));
    EXPECT_EQ(Language::GetTextAtIndex(3), "Same");
    EXPECT_EQ(Language::GetTextAtIndex(4), "£-Key '4' not present in language French");
    EXPECT_EQ(Language::GetLanguageNameAt(3), "");
}

TEST_F(Languages, ASingleOneIsSelectedEvenWithoutItsResource) {
    struct OnlyJapanese : LanguageList {
        std::vector<std::string> Languages() const override { return {"Japanese"}; }
    };
    game.Register<OnlyJapanese>();
    EXPECT_EQ(Language::lang(), "Japanese");
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Missing Data/Text/Japanese.xml"));
}

TEST_F(Languages, ATableIsReadOnceAndKeptWhenItsNewFileIsMissingOrDamaged) {
    // The text goes in as raw JSON, so a proper one brings its own quotes, and a lone bracket
    // damages the file.
    const auto write = [&](std::string_view text) {
        game.WriteContent("Text/Shed/Shed_0.json",
                          fmt::format(R"({{"lines": [{{"m_hash": -7, "m_text": {}}}]}})", text));
    };
    write(R"("Old")");
    TextManager::LoadFile("Shed");
    write(R"("New")");
    // This call reads nothing, as the table is already loaded; passing true forces a new reading.
    // After that the damaged file and the missing Shed_1 both leave New in place.
    TextManager::LoadFile("Shed");
    EXPECT_EQ(TextManager::GetLine(-7), "Old");
    TextManager::LoadFile("Shed", true);
    write("[");
    TextManager::LoadFile("Shed", true);
    TextManager::SetLanguage(1);
    EXPECT_EQ(TextManager::GetLine(-7), "New");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Text/Shed/Shed_0.json")));
    EXPECT_THAT(game.TakeWarnings(),
                ElementsAre("Can't load text for current scene. No file found at Text/Shed/Shed_1"));
}

TEST(Messages, AreShownInTurnForATimeThatGrowsWithTheirLength) {
    Testing::Game game;
    game.Load("[template: Persistent/Messages]");
    TextUI& messages = game.Find<TextUI>();
    messages.DisplayMessage("灯笼还亮着", Stage::Colors::red, 0.2f);
    messages.DisplayMessage("", 0);
    messages.DisplayMessage("Twenty letters long.", 0);

    // The times are steps, not totals. The twenty letters come first, as the red text waits 0.2
    // seconds, and they end between 2.4 and 2.6. The five characters then last about a second,
    // though they take fifteen bytes, and the empty message gets no turn.
    const std::pair<float, const char*> timeline[] = {
        {2.4f, "Twenty letters long."}, {0.2f, "灯笼还亮着"}, {0.8f, "灯笼还亮着"}, {0.2f, ""}};
    for (const auto& [seconds, text] : timeline) {
        game.Run(seconds);
        EXPECT_EQ(messages.text->Content(), text);
        EXPECT_EQ(messages.text->GetObject().IsActive(), *text != '\0');
        EXPECT_EQ(messages.text->color == Stage::Colors::red, std::string_view(text) == "灯笼还亮着");
    }
}

}  // namespace
