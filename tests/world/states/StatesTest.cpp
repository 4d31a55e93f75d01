/*
 * Checks the collections that hold emotion and state values, the items that follow them, and the
 * blender that makes one colour out of several colours and alphas. The fixture records Joy's
 * changes, while Gauge and Bell record what reaches a progressive and a threshold item, so tests
 * can compare whole histories and notice a repeat. Emotions stay between 0 and 100, and setting an
 * unchanged value announces nothing. The blender's own tests at the end need no emotions and build
 * their own game.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "world/states/EmotionEventCollections.h"
#include "world/states/GlobalColor.h"
#include "world/states/StateCollections.h"

namespace {

using namespace testing;
using namespace Wendrake;
using Stage::Color;
using Testing::Near;
namespace Colors = Stage::Colors;

const int joy = Stage::NameHash("Joy");

struct Gauge : ProgressiveEmotionEvent {
    void OnProgressUpdate(float progress) override { seen.push_back(progress); }
    std::vector<float> seen;
};

struct Bell : ThresholdEmotionEvent {
    void OnReachThreshold() override { rings += '+'; }
    void OnPassUnderThreshold() override { rings += '-'; }
    std::string rings;
};

struct States : Test {
    States() {
        game.Register<Gauge, Bell>();
        game.Load("[{name: Emotions, components: [EmotionCollection: {states: [Joy, Fear]}]}]", "Persistent");
        emotions = EmotionCollection::instance();
        emotions->AddListener(joy, emotions.Get(), [this](float value) { changes.push_back(value); });
    }

    float Joy() const { return emotions->GetStateValue(joy); }
    void Feel(std::initializer_list<float> values) {
        for (const float value : values) emotions->SetStateValue(joy, value);
    }

    Testing::Game game;
    Stage::Ref<EmotionCollection> emotions;
    std::vector<float> changes;
};

TEST_F(States, StayInBoundsAndAnnounceOnlyRealChanges) {
    // The second 95 changes nothing, 95 + 10 stops at 100, and -500 stops at 0. Both comparisons
    // are strict, and the -1 shows that the callback comes after the change.
    Feel({95, 95});
    emotions->UpdateStateValue(joy, 10);
    emotions->UpdateStateValue(joy, 10);
    EXPECT_FALSE(emotions->IsStateGreaterThan(joy, 100) || emotions->IsStateLessThan(joy, 100));
    emotions->AnimateState(joy, -500, 0, {emotions.Get(), [this] { changes.push_back(-1); }});
    EXPECT_THAT(changes, ElementsAre(95, 100, 0, -1));

    // An unknown state reads as -1, yet both comparisons are false, though -1 lies above -5 and
    // below 5.
    EXPECT_EQ(emotions->GetStateValue(1), -1);
    EXPECT_FALSE(emotions->IsStateGreaterThan(1, -5) || emotions->IsStateLessThan(1, 5));
}

TEST_F(States, AnimationsAddExactlyTheirAmountAndLoseWhatGoesPastABound) {
    emotions->AnimateState(joy, 50, 1.37f);
    // A negative duration adds nothing and never calls back.
    emotions->AnimateState(joy, 50, -1, {emotions.Get(), [] { ADD_FAILURE(); }});
    game.Run(2);
    EXPECT_EQ(Joy(), 50);

    // 50 + 80 stops at 100 and the other 30 are lost, so taking 30 away gives 70.
    emotions->AnimateState(joy, 80, 1);
    game.Run(2);
    emotions->AnimateState(joy, -30, 1);
    game.Run(2);
    EXPECT_EQ(Joy(), 70);

    emotions->AnimateState(joy, 20, 1);
    game.Run(0.5f);
    // The reset zeroes the value but doesn't stop the animation, whose second half still adds 10.
    emotions->ResetAll();
    game.Run(1);
    EXPECT_NEAR(Joy(), 10, 0.01f);
}

TEST_F(States, CallbacksComeLatestFirstBeforeTheFramesOneChange) {
    // Both end in the first step. The later callback runs first and sets 10, the earlier one
    // doubles that to 20, and then the two amounts are added together, 1 + 2, for 23. The 50
    // started inside the callback wait for the second step and arrive as one change, to 73.
    emotions->AnimateState(joy, 1, 0.01f, {emotions.Get(), [this] { Feel({Joy() * 2}); }});
    emotions->AnimateState(joy, 2, 0.01f, {emotions.Get(), [this] {
                                               Feel({10});
                                               for (int i = 0; i < 50; ++i) emotions->AnimateState(joy, 1, 0.01f);
                                           }});
    game.Step(2);
    EXPECT_THAT(changes, ElementsAre(10, 20, 23, 73));
}

TEST_F(States, DriveTheirEventsUntilTheCollectionGoes) {
    game.Load(R"(
      - {name: Gauge, components: [Gauge: {startAt: 20, endAt: 60, progressCurve: {straight: [[0, 1], [1, 0]]}}]}
      - {name: Eager, components: [Bell]}
      - {name: Shy, components: [Bell: {initAtStart: false}]}
      - {name: Binder, components: [EmotionEventCollection: {hash: !hash Joy, items: [/Gauge, /Eager, /Shy]}]}
      - name: Character
        components:
          - StateCollection: {states: [{name: Joy, m_value: 80}]}
          - StateEventCollection: {collection: ., hash: !hash Joy, items: [Bell: {}]}
          - StateEventCollection: {collection: ., hash: !hash Unknown, items: [Gauge: {}]})");
    game.Step();
    // Gauge's curve is reversed: 50 is three quarters of the way from 20 to 60 and gives 0.25, and
    // 90 repeats the 0 of 70, so it isn't recorded. Eager also rings for the low value at the
    // start, which Shy leaves out. Neither hears the 100, as Binder is gone by then.
    Feel({10, 40, 50, 70, 90, 30});
    Stage::DestroyNow(&game.Find("Binder"));
    Feel({100});

    EXPECT_THAT(game.Find<Gauge>("Gauge").seen, Pointwise(FloatNear(1e-4f), {1.f, 0.5f, 0.25f, 0.f, 0.75f}));
    EXPECT_EQ(game.Find<Bell>("Eager").rings, "-+-");
    EXPECT_EQ(game.Find<Bell>("Shy").rings, "+-");
    EXPECT_EQ(game.Find<Bell>("Character").rings, "+");
    EXPECT_THAT(game.Find<Gauge>("Character").seen, ElementsAre(0));
}

TEST_F(States, TintAndFadeTheNearestVisual) {
    game.Load(R"(
      - name: Bush
        components: [SpriteRenderer, GlobalColor: {mode: Sprite, spritesRenderers: [.], startAlpha: 0.8}]
        children:
          - name: Mood
            components:
              - EmotionEventCollection:
                  hash: !hash Joy
                  items: [GlobalColorEmotionEvent: {targetColor: "#ff0000"}, GlobalAlphaEmotionEvent: {target: 0.4}])");
    // At 50 alpha is midway between 0.8 and 0.4, but the colour is only a quarter of the way from
    // white to red.
    const std::pair<float, Color> cases[] = {
        {0, {1, 1, 1, 0.8f}}, {50, {1, 0.75f, 0.75f, 0.6f}}, {100, {1, 0, 0, 0.4f}}};
    for (const auto& [value, color] : cases) {
        Feel({value});
        game.Step();
        EXPECT_THAT(game.Find<Stage::SpriteRenderer>().color, Near(color)) << value;
    }
}

TEST(ColourBlending, WeighsColoursHeaviestFirstAndTakesTheLowestAlpha) {
    Testing::Game game;
    game.Load("[{name: Bush, components: [SpriteRenderer, GlobalColor: {mode: Sprite, spritesRenderers: [.]}]}]");
    GlobalColor& blender = game.Find<GlobalColor>();
    const Color& shown = game.Find<Stage::SpriteRenderer>().color;
    const auto blue = std::make_shared<GlobalColor::ColorItem>(Colors::blue, 0.5f);
    const auto faint = std::make_shared<GlobalColor::AlphaItem>(0.3f);
    blender.AddColor(blue);
    blender.AddColor(std::make_shared<GlobalColor::ColorItem>(Colors::red, 2.f));
    blender.AddAlpha(std::make_shared<GlobalColor::AlphaItem>(1.5f));
    blender.AddAlpha(faint);
    game.Step();
    EXPECT_THAT(shown, Near(Color(0.75f, 0, 0.25f, 0.3f)));

    blender.RemoveColor(blue);
    blender.RemoveAlpha(faint);
    // With useAlpha off, a step leaves the old 0.3 in place; ForceUpdate writes alpha all the
    // same.
    blender.useAlpha = false;
    blender.startAlpha = 0;
    game.Step();
    EXPECT_THAT(shown, Near(Color(1, 0, 0, 0.3f)));
    blender.ForceUpdate();
    EXPECT_EQ(shown.a, 1);
}

TEST(ColourBlending, EachModeDrivesItsOwnTargets) {
    Testing::Game game;
    game.Load(fmt::format(R"(
      - name: Group
        components:
          - GlobalColor: {{mode: SpritesChildren, startColor: &red "#ff0000"}}
          - GlobalColor: {{mode: UIChildren, startColor: *red}}
          - GlobalColor: {{mode: Sprite}}
          - SkeletonRenderer: {{slots: [{}]}}
          - GlobalColor: {{skeletonRenderer: ., slots: [0], startColor: *red}}
        children:
          - {{name: On, components: [SpriteRenderer]}}
          - {{name: Gone, components: [SpriteRenderer, UiImage]}}
          - {{name: Off, active: false, components: [SpriteRenderer, UiImage]}})",
                          fmt::join(std::vector<std::string>(70, "{bone: On}"), ", ")));
    // Gone is destroyed before the first step, so the groups must cope with a child that no longer
    // exists.
    Stage::DestroyNow(&game.Find("Gone"));
    game.Step();

    EXPECT_EQ(game.Find<Stage::SpriteRenderer>("On").color, Colors::red);
    EXPECT_EQ(game.Find<Stage::SpriteRenderer>("Off").color, Colors::white);
    EXPECT_EQ(game.Find<Stage::UiImage>("Off").color, Colors::red);
    const auto& slots = game.Find<Stage::SkeletonRenderer>().slots;
    // Slot numbers repeat after 64, so choosing slot 0 also colours slot 64. It takes more than 64
    // slots to show this.
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].color == Colors::red, i == 0 || i == 64) << i;
}

}  // namespace
