/*
 * Plays speech bubbles on a dialogue stage and checks what they show and when. The tests activate
 * a bubble with a marked-up text, let the game run, and read back the text, its alpha, its
 * animator flags or its rectangles on screen. Most go through the bubbles named Ann and Narrator,
 * the first for letters that come one by one and the second for pages that fade or have a
 * backdrop.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiImage.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/presentation/DialogueStage.h"
#include "world/states/GlobalColor.h"

namespace {

using namespace Testing;
using testing::HasSubstr;

class SpeechBubbleTest : public DialogueStage {
protected:
    // How long Ann's bubble takes to show a page whole.
    float SecondsToShow(const std::string& page) {
        const double start = Stage::Time::Now();
        bool shown = false;
        // Joined before Activate, so that a page which is whole at once is still noticed.
        Bubble("Ann").displayer()->displayed.Join(&Manager(), [&] { shown = true; });
        Bubble("Ann").Activate(page, false);
        EXPECT_TRUE(game.RunUntil([&] { return shown; }));
        // The callback holds a reference to the local shown, so it must be gone before this method
        // returns.
        Bubble("Ann").displayer()->displayed.LeaveAll(&Manager());
        return static_cast<float>(Stage::Time::Now() - start);
    }
};

TEST_F(SpeechBubbleTest, TimesLettersAndTags) {
    const std::vector<float> speeds = EngineSettings::Get(Settings::textScrollingSpeeds);
    // Eleven letters take ten delays, as the first comes without one. The second row has eleven
    // letters too: its spaces, apostrophe and tags cost no time. Speeds outside the list fall back
    // to its ends, so -4 takes the first and 99 the last. Tag names match in either case, a wait
    // may have a decimal comma, and 0.5 + 0.25 gives the 0.75 of the last row.
    const std::pair<std::string, float> cases[] = {
        {"abcdefghijk", 10 * speeds[1]},
        {"a b' c d   <b>e</b> f g h i j 灯", 10 * speeds[1]},
        {"<?speed=-4>abcdefghijk", 10 * speeds.front()},
        {"<?Speed=99>abcdefghijk", 10 * speeds.back()},
        {"a<?Wait=0.5>b<?wait= 0,25>c", 0.75f},
    };
    for (const auto& [page, seconds] : cases) EXPECT_NEAR(SecondsToShow(page), seconds, 5 * frameTime) << page;

    // The multiplier stretches the delay, so ten delays last as long as thirty. It is static and
    // would scale the cases above if it were set before them.
    TextDisplayer::SetSpeedMultiplicator(3);
    EXPECT_NEAR(SecondsToShow("abcdefghijk"), 30 * speeds[1], 2 * frameTime);
}

TEST_F(SpeechBubbleTest, NeverShowsMarkupOrLettersAheadOfTheirTime) {
    const std::string whole = "Say lantern, then go";
    Bubble("Ann").Activate("Say <color=red>lan<?Wait=0.1>tern</color>, <b>then</b> go", false);
    std::set<std::string> seen;
    // insert returns the element whether or not it is new, so this compares the text of the moment
    // with the whole one while the set gathers each stage of it.
    EXPECT_TRUE(game.RunUntil([&] { return *seen.insert(Said("Ann")).first == whole; }));
    // Without this, a page that appeared in one go would pass the prefix check below.
    EXPECT_THAT(seen, testing::Contains("Say la"));
    for (const std::string& part : seen) EXPECT_TRUE(whole.starts_with(part)) << part;
}

TEST_F(SpeechBubbleTest, ReportsABadParameterAndGoesOn) {
    Bubble("Ann").Activate("a<?Wait=soon>b<?Speed=1.5>c", false);
    // Both errors are read before the game runs on, so the tags must be parsed within Activate, in
    // the order of the text.
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("soon"), HasSubstr("1.5")));
    EXPECT_TRUE(Says("Ann", "abc"));
}

TEST_F(SpeechBubbleTest, TurnsPagesNamesTheSpeakerOnceAndSkipsEmptyOnes) {
    Bubble("Ann").speakerName = "Ann";
    // The cuts leave an empty page at the start, in the middle and at the end. The name must land
    // on "One", the first page with text, and not be lost on the empty one before it.
    Bubble("Ann").Activate("</cut>One</cut></cut>Two</cut>", true);
    EXPECT_TRUE(Says("Ann", "Ann :\nOne"));
    EXPECT_TRUE(Says("Ann", "Two"));
    EXPECT_TRUE(game.RunUntil([&] { return !Bubble("Ann").active(); }, 0.3f));
}

TEST_F(SpeechBubbleTest, AClickCompletesThePageAndTheNextGoesOn) {
    Bubble("Ann").Activate("One<?Wait=9> more</cut>Two", false);
    game.Run(1);
    // The flag is up during the wait inside the text, and the click must lower it within the call.
    EXPECT_TRUE(game.Find<Stage::Animator>("Ann").Bool("Pause"));
    Bubble("Ann").ForceContinue();
    EXPECT_FALSE(game.Find<Stage::Animator>("Ann").Bool("Pause"));
    // Longer than the wait of 9, to show that the completed page stays until the second click.
    game.Run(12);
    EXPECT_EQ(Said("Ann"), "One more");
    Bubble("Ann").ForceContinue();
    EXPECT_TRUE(Says("Ann", "Two"));
}

TEST_F(SpeechBubbleTest, FadesAPageInAndOut) {
    SpeechBubble& narrator = Bubble("Narrator");
    narrator.displayer()->appearMode = TextDisplayer::TextDisplayMode::Fade;
    // A reference, so that later checks read the alpha of that moment.
    const float& alpha = narrator.displayer()->globalColor()->startAlpha;
    narrator.Activate("Twenty letters stand", false);
    game.Run(0.5f);
    EXPECT_NEAR(alpha, 0.5f, 0.03f);
    EXPECT_EQ(Said("Narrator"), "Twenty letters stand");

    const float speed = EngineSettings::Get(Settings::textScrollingSpeeds)[1];
    // The sum is the second half of the fade in, the time the page stands, and half of a fade out
    // of 0.5. The 20 is the length of the text with its spaces. If speed were 0.04, the page would
    // stand for 1.5 * ln(1 + 24 / 4), about 2.9 seconds.
    game.Run(0.5f + 1.5f * std::log(1 + 1.2f * 20 / (100 * speed)) + 0.25f);
    EXPECT_NEAR(alpha, 0.5f, 0.1f);
    EXPECT_TRUE(game.RunUntil([&] { return !narrator.active(); }, 0.7f));
}

// A click shows the page whole, not as faint as it was when the click came.
TEST_F(SpeechBubbleTest, AFadingPageThatIsClickedThroughStandsClear) {
    SpeechBubble& narrator = Bubble("Narrator");
    narrator.displayer()->appearMode = TextDisplayer::TextDisplayMode::Fade;
    const float& alpha = narrator.displayer()->globalColor()->startAlpha;
    narrator.Activate("Twenty letters stand", false);
    game.Run(0.3f);
    narrator.ForceContinue();
    game.Run(1);
    EXPECT_EQ(alpha, 1);
    EXPECT_TRUE(narrator.active());
    // The second click closes the bubble at once, with no fade out.
    narrator.ForceContinue();
    EXPECT_FALSE(narrator.active());
}

TEST_F(SpeechBubbleTest, PlacesItsTextAwayFromTheScreensEdges) {
    SpeechBubble& bubble = Bubble("Ann");
    bubble.autoPlacement = true;
    const Stage::Text& text = *bubble.displayer()->textComponent();
    game.Find("Ann").GetTransform().SetPosition({6, 0, 0});
    game.Step();
    // No step follows before the checks, so Activate itself must place the text.
    bubble.Activate("Hello", false);
    EXPECT_EQ(text.Format().alignment, Stage::TextAlignment::LowerRight);
    EXPECT_EQ(bubble.Separator->GetTransform().LocalScale(), Stage::Vec3(-1, -1, 1));
    EXPECT_NEAR(text.Rectangle().AnchoredPosition().x, -420, 0.01f);

    game.Find("Ann").GetTransform().SetPosition({0, -3.3f, 0});
    game.Step();
    bubble.Activate("Hello", false);
    EXPECT_EQ(text.Format().alignment, Stage::TextAlignment::UpperLeft);
    EXPECT_LT(Stage::Distance(bubble.rectTransform().ScreenRect().Center(), Stage::Screen::Size() / 2.f), 1);
}

TEST_F(SpeechBubbleTest, ThePaperStaysOnScreenWhereverTheSpeakerIs) {
    Stage::Screen::SetSize(1024, 768);
    for (const Stage::Vec3& place : {Stage::Vec3(6, 1.5f, 0), Stage::Vec3(-20, -20, 0)}) {
        game.Find("Ann").GetTransform().SetPosition(place);
        Bubble("Ann").Activate("A line that is long enough to need two rows of its bubble", false);
        game.Step(3);
        const Stage::Rect paper = game.Find<Stage::RectTransform>("Sheet/Paper").ScreenRect();
        // Rules out a paper that fits the screen because it has collapsed.
        EXPECT_GT(paper.width, 400);
        EXPECT_GE(std::min(paper.x, paper.y), -1);
        EXPECT_LE(paper.Max().x, 1025);
        EXPECT_LE(paper.Max().y, 769);
    }
}

TEST_F(SpeechBubbleTest, TheNarratorsBackdropAndRuleFollowTheText) {
    Stage::Screen::SetSize(2400, 1080);
    SpeechBubble& narrator = Bubble("Narrator");
    narrator.SetMiddle(true);
    narrator.Activate("Short\nA longer line\nEnd", false);
    game.Step(4);
    const Stage::Text& text = *narrator.displayer()->textComponent();
    // The extent is in the text's own space and must be brought to the screen before it is
    // compared with the backdrop.
    const Stage::Rect lines = text.Rectangle().LocalToScreen(text.Layout().Extent());
    const auto& shadow = game.Find<Stage::UiImage>("Narrator/Body/Shadow");
    const Stage::Rect backdrop = shadow.Rectangle().ScreenRect();
    EXPECT_LT(Stage::Distance(backdrop.Center(), lines.Center()), 1);
    EXPECT_NEAR(backdrop.height, lines.height + 1.5f * 38, 1);
    EXPECT_GT(shadow.color.a, 0.5f);
    EXPECT_NEAR(narrator.Separator->Rectangle().Width(), text.Layout().Lines()[1].width - 40, 1);

    narrator.SetBlack(true);
    game.Step();
    EXPECT_FALSE(shadow.IsEnabled());
    EXPECT_EQ(text.color, Stage::Colors::black);
}

}  // namespace
