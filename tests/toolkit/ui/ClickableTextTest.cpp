/*
 * Plays a page of text in which the reader must find a word, and checks taps, glimmering
 * particles, changes of language and closing. Load builds the whole scene: the page, a pad button,
 * a cover that is inactive at first, and a pool that supplies particles. Reports from the widget
 * are collected in `heard`, so a test can compare hits and misses in order. Taps and the widget's
 * rectangles are both in screen pixels.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Hand.h"
#include "support/Matchers.h"
#include "support/Picture.h"
#include "toolkit/ui/ClickableText.h"
#include "toolkit/ui/TwoLanguages.h"
#include "toolkit/utilities/CanvasExtentions.h"

namespace Helper::UI {
namespace {

using testing::ElementsAre;
using Testing::Near;
using Testing::Picture;
using Testing::TwoLanguages;

// The canvas is drawn at twice its size, and the pool hears of a new language after the widget.
class ClickableTextTest : public testing::Test {
protected:
    ClickableText& Load(std::array<std::string, 2> page, std::array<std::string, 2> word) {
        game.Register<TwoLanguages>();
        // The page is text 0 and the word is text 1, which is why the widget's targetTextIndex is
        // 1. Each holds one entry per language.
        TwoLanguages::Get().texts = {page, word};
        // The template has to be written before the scene that refers to it is loaded.
        game.WriteContent("Templates/Spark.yaml", R"(
            children:
              - name: Glimmer
                components:
                  - ParticleSystem: {drawnIn: Screen, sortingOrder: 1, shape: {kind: Box}, rate: 2000, lifetime: 0.2,
                                     startSpeed: 0, startSize: 0.01, startColor: "#00ff00"}
              - name: Burst
                components: [{ParticleSystem: {drawnIn: Screen, playOnEnable: false, loop: false}}]
        )");
        game.Load(R"(
            - name: Canvas
              components: [Canvas, {CanvasScaler: {referenceResolution: [640, 360]}}, CanvasGroup]
              children:
                - name: Page
                  components:
                    - RectTransform: {size: [200, 200]}
                    - MultilangText: {fontSize: 40}
                    - ClickableText: {targetUIText: /Canvas/Page, targetTextIndex: 1, UIManager: /Pool, m_padButton: /Canvas/Pad}
                - {name: Pad, components: [Button]}
                - name: Cover
                  active: false
                  components:
                    - RectTransform: stretch
                    - UiImage
                    - EventTrigger: {onPointerClick: {target: /Canvas/Page, call: ClickableText.OnPointerClickExternal}}
            - name: Pool
              components: [{UIParticlesManager: {particleTemplate: !template Spark}}]
        )");
        game.Step(2);
        ClickableText& widget = game.Find<ClickableText>();
        widget.OnScuccessParam.Join(&widget, [this](std::string found) { heard.push_back("found " + found); });
        widget.OnFailParam.Join(&widget, [this](std::string missed) { heard.push_back("missed " + missed); });
        return widget;
    }

    int Playing(std::string_view name) const {
        return std::ranges::count_if(Stage::FindComponents<Stage::ParticleSystem>(),
                                     [&](const auto& system) { return system->Name() == name && system->IsPlaying(); });
    }

    Testing::Game game;
    // The hand is built from the game, so it must be declared after it.
    Testing::Hand hand{game};
    std::vector<std::string> heard;
};

TEST_F(ClickableTextTest, ATapOnAnyOccurrenceSucceedsAndColoursThoseSpelledAlike) {
    ClickableText& widget = Load({"Été, oh <b>été</b>"}, {"été"});
    ASSERT_EQ(widget.Rects().size(), 2u);
    EXPECT_EQ(Playing("Glimmer"), 2);

    hand.Tap(Stage::Vec2(640, 200));
    hand.Tap(widget.Rects()[0].Center());
    // Both reports carry the word that was sought, not what lay under the tap.
    EXPECT_THAT(heard, ElementsAre("missed été", "found été"));
    // Both spellings count as occurrences, but the colour goes just to the one written exactly
    // like the word.
    EXPECT_EQ(widget.text(), "Été, oh <b><color=#DF8E0E>été</color></b>");
    EXPECT_EQ(Playing("Glimmer"), 0);
    EXPECT_EQ(Playing("Burst"), 2);
    EXPECT_EQ(Wendrake::StringExtentions::GetCurrentDynamicFontSize(widget.targetUIText), 40);
}

TEST_F(ClickableTextTest, AWordBrokenOverLinesGlimmersOnBothPieces) {
    ClickableText& widget = Load({"这是最后灯笼啊"}, {"灯笼"});
    ASSERT_EQ(widget.Rects().size(), 2u);
    // The 640 by 360 canvas fills 1280 by 720 pixels, so the page spans x from 440 to 840. A
    // character is 80 wide and five fit on a line: the first piece starts at 840 - 80 = 760, and
    // the second ends at 440 + 80 = 520, one line lower.
    EXPECT_THAT(widget.Rects()[0].Min(), Near(Stage::Vec2(760, 464)));
    EXPECT_THAT(widget.Rects()[1].Max(), Near(Stage::Vec2(520, 464)));

    // This is longer than a particle's lifetime of 0.2 s, so the glimmer has reached its full
    // density.
    game.Run(0.3f);
    const Stage::Rect glimmer = Picture::Take().BoxOf(Stage::Colors::green);
    // Particles appear at random places, so their box only comes close to the edges of the two
    // lines.
    EXPECT_THAT(glimmer.Min(), Near(Stage::Vec2(440, 368), 6));
    EXPECT_THAT(glimmer.Max(), Near(Stage::Vec2(840, 560), 6));
}

TEST_F(ClickableTextTest, FollowsTheLanguageWithPairsFromThePool) {
    ClickableText& widget = Load({"ox ox ox", "un bœuf"}, {"ox", "bœuf"});
    TwoLanguages::Get().Switch();
    game.Step();
    EXPECT_EQ(widget.Rects().size(), 1u);
    EXPECT_EQ(Playing("Glimmer"), 1);

    TwoLanguages::Get().Switch();
    game.Step();
    EXPECT_EQ(Playing("Glimmer"), 3);
    // Three occurrences, then one, then three again: the pool must reuse what it made for the
    // first page, or it would hold more than three children.
    EXPECT_EQ(game.Find("Pool").GetTransform().ChildCount(), 3);
}

TEST_F(ClickableTextTest, TakesClicksFromATriggerUntilItIsClosed) {
    ClickableText& widget = Load({"lamp"}, {"lamp"});
    game.Find("Cover").SetActive(true);
    // The cover lies over the page and takes the tap, then hands it to the widget, which still
    // judges by position: the screen's corner is a miss.
    hand.Tap(Stage::Vec2(5, 5));
    hand.Tap(widget.Rects()[0].Center());
    widget.OnSuccessMethod(false, true);
    hand.Tap(widget.Rects()[0].Center());
    // Neither the direct call to OnSuccessMethod nor the tap after it adds a report.
    EXPECT_THAT(heard, ElementsAre("missed lamp", "found lamp"));
}

TEST_F(ClickableTextTest, AnEmptyWordOccursNowhere) {
    ClickableText& widget = Load({"lamp"}, {""});
    hand.Tap("Page");
    // A submit has no position to judge, so it succeeds where the tap missed.
    widget.OnSubmit();
    EXPECT_THAT(heard, ElementsAre("missed ", "found "));
    EXPECT_EQ(widget.text(), "lamp");
}

TEST_F(ClickableTextTest, RestsWhileUnseenAndForGoodOnceClosed) {
    ClickableText& widget = Load({"lamp"}, {"lamp"});
    EXPECT_FALSE(game.Find("Pad").IsActive());
    EXPECT_TRUE(ClickableText::SelectFirstAvailable(game.Find("Canvas")));
    game.Find<Stage::Button>().interactable = false;
    EXPECT_FALSE(ClickableText::SelectFirstAvailable(game.Find("Canvas")));

    game.Find<Stage::CanvasGroup>().alpha = 0;
    widget.targetUIText->SetContent("lamp lamp");
    game.Step();
    // The new text holds the word twice, but at alpha 0 the widget does not measure it again and
    // keeps its one rectangle.
    EXPECT_EQ(widget.Rects().size(), 1u);

    widget.Hide();
    EXPECT_EQ(Playing("Glimmer"), 0);
    widget.Show();
    EXPECT_EQ(Playing("Glimmer"), 1);

    // From here the widget is closed: the tap goes unreported, and Show must not bring it back as
    // it did above.
    widget.OnSuccessMethod(false, true);
    hand.Tap(widget.Rects()[0].Center());
    widget.Hide();
    widget.Show();
    EXPECT_FALSE(widget.GetObject().IsActive());
    EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace Helper::UI
