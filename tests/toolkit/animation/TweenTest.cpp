/*
 * Runs tween components in a game stepped mostly by quarter seconds, and checks values and
 * callbacks at chosen frames. The fixture's LoadScale makes a box with one Scale tween, Size reads
 * the result, and Note logs finished runs as letters so that their number and order can be
 * compared. The last two tests load scenes of their own and start all the tweens in them together,
 * with a curve that goes past 1 to show which ones stop at their target.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "toolkit/animation/BaseAlpha.h"
#include "toolkit/animation/Fades.h"
#include "toolkit/animation/Motions.h"

namespace Helper::Animation {
namespace {

using Stage::Vec2;
using Stage::Vec3;
using Testing::Near;

// A component with an alpha of its own, to show that CanvasFade prefers a BaseAlpha to the
// CanvasGroup beside it. It starts at 0.5, which differs from both the group's 1 and the target
// 0.2.
class Blender : public Stage::Component, public BaseAlpha {
public:
    float StartAlpha() const override { return m_alpha; }
    void SetStartAlpha(float alpha) override { m_alpha = alpha; }

private:
    float m_alpha = 0.5f;
};

class TweenTest : public testing::Test {
protected:
    // It grows from 1 to 2.
    Scale& LoadScale(std::string_view fields = "") {
        // `fields` lands inside the tween's own braces. When it is empty a trailing comma is left
        // behind, which YAML allows in a flow mapping.
        game.Load(fmt::format("[{{name: Box, components: [{{Scale: {{m_target: [2, 2, 2], {}}}}}]}}]", fields));
        return game.Find<Scale>();
    }

    float Size() const { return game.Find("Box").GetTransform().LocalScale().x; }
    void Quarters(int count) { game.Step(count, 0.25f); }
    Stage::Callback<> Note(char letter) {
        return {&Stage::Runtime::Current(), [this, letter] { notes += letter; }};
    }

    Testing::Game game;
    std::string notes;
};

TEST_F(TweenTest, RestsUntilPlayedAndReversesFromWhereItIs) {
    Scale& tween = LoadScale();
    Quarters(2);
    EXPECT_EQ(Size(), 1);

    tween.Play(Note('p'));
    Quarters(3);
    EXPECT_FLOAT_EQ(Size(), 1.75f);
    tween.Rewind(Note('r'));
    Quarters(1);
    EXPECT_FLOAT_EQ(Size(), 1.5f);
    Quarters(4);
    EXPECT_EQ(Size(), 1);
    EXPECT_EQ(notes, "r");
    EXPECT_FALSE(tween.IsEnabled());
}

// The 0.6 s delay lapses on the third frame. The second Play comes midway, where a fresh delay
// would hold back the "l" expected on the fourth. The loop delay of 0.3 s outlasts the fifth
// frame, so the size is still 2 there, and the next run ends on the seventh.
TEST_F(TweenTest, DelaysOnlyFromAnEndAndLoopsWithItsOwnDelay) {
    Scale& tween = LoadScale("m_duration: 0.5, m_delay: 0.6, m_type: Loop, m_loopDelay: 0.3");
    tween.Play(Note('l'));
    Quarters(2);
    EXPECT_EQ(Size(), 1);
    Quarters(1);
    tween.Play(Note('l'));
    Quarters(1);
    EXPECT_EQ(notes, "l");
    Quarters(1);
    EXPECT_EQ(Size(), 2);
    Quarters(2);
    EXPECT_EQ(notes, "ll");
}

TEST_F(TweenTest, AnAuthoredZeroDurationNeverMovesButAGivenOneEndsAtOnce) {
    Scale& tween = LoadScale("m_duration: 0, m_playAtStart: true");
    Quarters(8);
    EXPECT_EQ(Size(), 1);

    tween.Initialize({{"Duration", 0.f}});
    // A step of no length shows that the given zero duration needs no time to pass.
    game.Step(1, 0);
    EXPECT_EQ(Size(), 2);
    // Scale takes a Vec3 as its target, so a float is refused.
    EXPECT_THROW(tween.Initialize({{"Target", 1.f}}), std::invalid_argument);
}

TEST_F(TweenTest, CreateTakesOverAnExistingTweenFromWhereTheObjectStands) {
    LoadScale("m_playAtStart: true");
    Quarters(2);
    // The box stands at 1.5 here. Half of the new 0.5 s run brings it to 1, the other half to 0.5,
    // after which the object has no Scale left.
    AnimationBase::Create<Scale>(game.Find("Box"), {{"Duration", 0.5f}, {"Target", Vec3(0.5f)}}, true);
    Quarters(1);
    EXPECT_FLOAT_EQ(Size(), 1);
    Quarters(1);
    EXPECT_FLOAT_EQ(Size(), 0.5f);
    EXPECT_FALSE(game.Find("Box").GetComponent<Scale>());
}

TEST_F(TweenTest, ATransitionRewindsCallsBackAndThenPlays) {
    Scale& from = LoadScale("m_playAtStart: true");
    const auto to = Stage::Object::Create("Next")->AddComponent<Scale>();
    Quarters(2);
    // `from` is halfway, so its rewind takes two frames; `to` must stay disabled until then.
    AnimationBase::Transition(from, *to, Note('t'));
    Quarters(1);
    EXPECT_FALSE(to->IsEnabled());
    Quarters(1);
    EXPECT_EQ(notes, "t");
    EXPECT_TRUE(to->IsEnabled());
}

TEST_F(TweenTest, EachFadeDrivesItsOwnLevel) {
    // The scene below names Blender, so the type has to be known before it loads.
    game.Register<Blender>();
    game.Load(R"(
        - {name: Group, components: [CanvasGroup, CanvasFade]}
        - {name: Blended, components: [CanvasGroup, Blender, CanvasFade]}
        - {name: Image, components: [{UiImage: {color: "#ff0000"}}, Fade]}
        - {name: Sprite, components: [SpriteRenderer, SpriteRendererFade]}
        - {name: Mesh, components: [MeshRenderer, MaterialFade]}
        - {name: Sound, components: [AudioSource, VolumeFade]}
        - {name: Bare, components: [Fade]}
    )");
    for (const auto& tween : Stage::FindComponents<AnimationBase>()) {
        // The curve answers 3 throughout. The alpha fades still end at the target 0.2, whereas the
        // volume comes out at 0.
        tween->Initialize({{"Target", 0.2f}, {"Curve", Stage::Curve::Constant(3)}});
        tween->Play();
    }
    game.Step();
    EXPECT_NEAR(game.Find<Stage::CanvasGroup>("Group").alpha, 0.2f, 1e-5f);
    EXPECT_EQ(game.Find<Stage::CanvasGroup>("Blended").alpha, 1);
    EXPECT_NEAR(game.Find<Blender>().StartAlpha(), 0.2f, 1e-5f);
    EXPECT_THAT(game.Find<Stage::UiImage>().color, Near(Stage::Color(1, 0, 0, 0.2f)));
    EXPECT_THAT(game.Find<Stage::SpriteRenderer>().color, Near(Stage::Color(1, 1, 1, 0.2f)));
    EXPECT_THAT(game.Find<Stage::MeshRenderer>().material->MainColor(), Near(Stage::Color(1, 1, 1, 0.2f)));
    EXPECT_EQ(game.Find<Stage::AudioSource>().volume, 0);
    // Each() also passes on an empty list, so the errors must be shown to exist as well.
    EXPECT_THAT(game.TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()), Each(testing::HasSubstr("/Bare"))));
}

TEST_F(TweenTest, MotionsFollowTheirPathsAndOnlyEnteringStopsAtItsEnd) {
    game.Load(R"(
        - name: Page
          components: [{RectTransform: {size: [400, 300]}}]
          children:
            - {name: Enter, components: [{RectTransform: {position: [50, 7]}}, EnterFromRightUI]}
            - {name: Exit, components: [{RectTransform: {position: [50, 7]}}, ExitToRightUI]}
            - {name: Move, components: [RectTransform, {MoveToUI: {m_target: [40, 80]}}]}
            - {name: Circle, components: [RectTransform, {CircleMotionUI: {m_radius: 10, m_startAt: Up}}]}
    )");
    for (const auto& tween : Stage::FindComponents<AnimationBase>()) {
        // After one second the curve stands at 1.25. Enter stops at its place, but Exit goes to 50
        // + 1.25 * 400 = 550, Move to 1.25 * (40, 80) = (50, 100), and Circle makes a full turn
        // and a quarter, from the top round to the left.
        tween->Initialize({{"Curve", Stage::Curve::Linear(0, 0, 1, 1.25f)}});
        tween->Play();
    }
    const auto placeOf = [&](const char* name) { return game.Find<Stage::RectTransform>(name).AnchoredPosition(); };
    game.Step(1, 0);
    EXPECT_THAT(placeOf("Enter"), Near(Vec2(450, 7)));
    Quarters(4);
    EXPECT_THAT(placeOf("Enter"), Near(Vec2(50, 7)));
    EXPECT_THAT(placeOf("Exit"), Near(Vec2(550, 7)));
    EXPECT_THAT(placeOf("Move"), Near(Vec2(50, 100)));
    EXPECT_THAT(placeOf("Circle"), Near(Vec2(-10, 0)));
}

}  // namespace
}  // namespace Helper::Animation
