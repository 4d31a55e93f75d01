/*
 * Checks how an emotion's value reaches what can be seen: sprites, meshes, skeletons, animators,
 * text and the camera's picture. A test binds items to Joy on an object named Thing, then sets the
 * value and reads the components or a drawn picture. Progressive items blend over their range,
 * threshold items switch when a limit is crossed. Items have to be bound before the value is set,
 * as many tests look straight afterwards. The last fixture has sprites fade out, trade places and
 * fade in again, at a pace that an emotion can set.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/machines/StateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "world/camera/SaturationLevels.h"
#include "world/states/EmotionEventCollections.h"
#include "world/states/GlobalColor.h"
#include "world/states/PositionSwapGroup.h"
#include "world/states/StateCollections.h"
#include "world/text/TextManager.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Wendrake;
using Stage::Color;
using Stage::Vec3;

struct EmotionEvents : DrawingFixture {
    EmotionEvents() { game.Load("[template: Persistent/Emotions, {name: Player, tag: Player}]", "Persistent"); }

    // Loads an object "Thing", whose components are bound to "Joy" by those items.
    void Bind(std::string_view components, std::string_view items) {
        game.Load(
            fmt::format("[{{name: Thing, components: [{}, EmotionEventCollection: {{hash: !hash Joy, items: [{}]}}]}}]",
                        components, items));
        game.Step();
    }
    static void Feel(float value, std::string_view emotion = "Joy") {
        EmotionCollection::instance()->SetStateValue(Stage::NameHash(emotion), value);
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& item : game.Find<EmotionEventCollection>().items) labels.push_back(item->ToString());
        return labels;
    }
};

TEST_F(EmotionEvents, TintAndFadeASpriteApart) {
    Bind("SpriteRenderer: {sprite: Square, color: [1, 0, 0, 0.5]}",
         "SpriteColorEmotionEvent: {to: [0, 0, 1], endAt: 50}, SpriteAlphaEmotionEvent: {startAt: 50, from: 0.5}");
    const Color& color = game.Find<Stage::SpriteRenderer>().color;
    // Joy at 25 is halfway through 0 to 50, so red and blue are both at 0.5, while alpha keeps its
    // 0.5 as the fade only starts at 50.
    Feel(25);
    EXPECT_THAT(color, Near(Color(0.5f, 0, 0.5f, 0.5f)));
    // The tint has ended in full blue, and 75 is halfway through 50 to 100, so alpha is halfway
    // from 0.5 to 0.
    Feel(75);
    EXPECT_THAT(color, Near(Color(0, 0, 1, 0.25f)));
    EXPECT_THAT(Labels(), ElementsAre("(0 - 50) | Thing", "(50 - 100) | Thing - (0.5-0)"));
    Stage::DestroyNow(game.Find("Thing").GetComponent<Stage::SpriteRenderer>());
    EXPECT_THAT(Labels(), ElementsAre("", ""));
}

TEST_F(EmotionEvents, ColourAndGrowOneMeshOfTwoThatShareAMaterial) {
    game.WriteContent("Red.yaml", "color: [1, 0, 0]");
    game.Load("[{position: [5, 0, 0], components: [MeshRenderer: {mesh: Meshes/Quad, material: Red}]}]", "Other");
    Bind("MeshRenderer: {mesh: Meshes/Quad, material: Red}",
         "ColorEmotionEvent: {to: [0, 1, 0]}, ScaleEmotionEvent: {to: 5}");
    Feel(50);
    const Picture picture = Picture::Take();
    // Halfway from scale 1 to 5 is 3, which is 30 pixels in the picture. The other mesh has no
    // events and must stay red, though it uses the same material.
    EXPECT_EQ(picture.BoxOf({0.5f, 0.5f, 0}).width, 30);
    EXPECT_THAT(picture.AtWorld({5, 0, 0}), Near(Stage::Colors::red));
}

TEST_F(EmotionEvents, ReachOnlyTheChosenSlotsOfASkeleton) {
    Bind("SkeletonRenderer: {color: [1, 1, 0, 0.8], slots: [{bone: .}, {bone: .}, {bone: .}]}",
         "SkeletonColorEmotionEvent: {slots: [0, 1], to: [0, 0, 0]}, SkeletonAlphaEmotionEvent: {slots: [1]}");
    // The blend starts at the skeleton's own (1, 1, 0) and is halfway to black. Slot 0 gets alpha
    // 1, not the skeleton's 0.8, while slot 1, named by both items, gets half of that 0.8. Slot 2
    // is in neither list and stays white.
    Feel(50);
    const auto& slots = game.Find<Stage::SkeletonRenderer>().slots;
    EXPECT_THAT(slots[0].color, Near(Color(0.5f, 0.5f, 0, 1)));
    EXPECT_THAT(slots[1].color, Near(Color(0.5f, 0.5f, 0, 0.4f)));
    EXPECT_EQ(slots[2].color, Stage::Colors::white);
}

constexpr std::string_view animator = R"(Animator: {controller: {
    parameters: {Glad: bool}, layers: {Base: {states: {Idle: {}}}, Thing: {states: {Idle: {}}}}}})";

TEST_F(EmotionEvents, SteerAnAnimator) {
    Bind(animator,
         R"(AnimatorSpeedProgressiveEmotionEvent: {speedRange: [1, 3]}, AnimatorWeightEmotionEvent: {layer: 1},
                      AnimationEmotionEvent: {animator: ., booleanHash: !hash Glad})");
    const Stage::Animator& steered = game.Find<Stage::Animator>();
    // At 75 the speed is 1 + 0.75 * (3 - 1) = 2.5. At 0 it is back at 1, the start of its range,
    // not at a standstill.
    Feel(75);
    EXPECT_EQ(std::tuple(steered.speed, steered.LayerWeight(1), steered.Bool("Glad")), std::tuple(2.5f, 0.75f, true));
    Feel(0);
    EXPECT_EQ(std::tuple(steered.speed, steered.LayerWeight(1), steered.Bool("Glad")), std::tuple(1.f, 0.f, false));
    EXPECT_THAT(Labels(), Contains("(0 - 100) | Thing - Thing"));
}

TEST_F(EmotionEvents, HoldAnAnimatorStillBelowItsThreshold) {
    Bind(animator, "AnimatorSpeedEmotionEvent: {speed: 2}");
    // The first pair gives the list its type, which the braced ones follow. The order matters: 50
    // itself counts as reached, and 49 after it must stop the animator again.
    for (const auto& [value, speed] : {std::pair(0.f, 0.f), {50, 2}, {49, 0}}) {
        Feel(value);
        EXPECT_EQ(game.Find<Stage::Animator>().speed, speed);
    }
}

TEST_F(EmotionEvents, SwitchThingsBothWaysAtTheThreshold) {
    Bind(R"(SpriteRenderer, PostProcessVolume: {weight: 0.2}, ParticleSystem,
            StateMachine: {on: {Reach: High, PassUnder: Low}, states: {Low: {}, High: {}}})",
         R"(EnableEmotionEvent: {behaviour: ".:SpriteRenderer"}, ParticlesEmotionEvent: {}, FSMEmotionEvent: {},
            EnableMultipleEmotionEvent: {behaviours: [".:PostProcessVolume"], inverse: true},
            PostProcessVolumeEmotionEvent: {postProcessVolume: ., target: 0.6}, HideEmotionEvent: {threshold: 90},
            ActionEmotionEvent: {OnReachThresholdAction: {call: SetTag, with: High},
                                 OnPassUnderAction: {call: SetTag, with: Low}})");
    for (const float value : {0.f, 50.f, 25.f}) {
        Feel(value);
        game.Step();
        const bool high = value == 50;
        EXPECT_EQ(game.Find<Stage::SpriteRenderer>().IsEnabled(), high);
        EXPECT_EQ(game.Find<Stage::ParticleSystem>().IsPlaying(), high);
        EXPECT_EQ(game.Find<Stage::PostProcessVolume>().IsEnabled(), !high);
        // The weight goes from 0.2 to 0.6 over 100 points, thus 0.004 a point: 0.4 at 50 and 0.3
        // at 25.
        EXPECT_FLOAT_EQ(game.Find<Stage::PostProcessVolume>().weight, 0.2f + 0.004f * value);
        EXPECT_EQ(game.Find<Stage::StateMachine>().ActiveStateName(), high ? "High" : "Low");
        EXPECT_EQ(game.Find("Thing").Tag(), high ? "High" : "Low");
    }
    // The hiding item sits on the very object it hides, with its limit at 90. The value 80 must
    // still reach it while Thing is inactive, or Thing would stay hidden.
    Feel(95);
    EXPECT_FALSE(game.Find("Thing").IsActive());
    Feel(80);
    EXPECT_TRUE(game.Find("Thing").IsActive());
}

TEST_F(EmotionEvents, ShowALineInItsOwnColour) {
    game.WriteContent("Text/Moods/Moods_0.json",
                      fmt::format(R"({{"lines": [{{"m_hash": {}, "m_text": "Hooray"}}]}})", Stage::NameHash("cheer")));
    TextManager::SetLanguage(0);
    TextManager::LoadFile("Moods");
    game.Load("[template: Persistent/Messages]", "Messages");
    Bind("SpriteRenderer", R"(TextEmotionEvent: {},
         TextEmotionEvent: {hashes: [!hash cheer], overrideDefaultTextColor: true, textColor: [1, 0, 0]})");
    Feel(60);
    game.Step(2);
    EXPECT_EQ(game.Find<Stage::Text>().Content(), "Hooray");
    EXPECT_EQ(game.Find<Stage::Text>().color, Stage::Colors::red);
}

struct CameraEmotions : EmotionEvents {
    CameraEmotions() { camera.backgroundColor = {0.8f, 0.4f, 0.2f}; }
    static Color Seen() { return Picture::Take().At(5, 5); }

    // The camera has to be declared before the effect, because members are initialized in that
    // order and the effect is added to the camera's object.
    Stage::Camera& camera = *Stage::Camera::Main();
    SaturationLevels& effect = *camera.GetObject().AddComponent<SaturationLevels>();
};

TEST_F(CameraEmotions, EachLevelChangesThePictureAndTheDefaultsCostNothing) {
    // Levels count in 255ths. Saturation 0 gives 0.299 * 0.8 + 0.587 * 0.4 + 0.114 * 0.2 = 0.497
    // in all three channels, and gamma 0.5 squares them. An input minimum of 51 is 0.2, so 0.8
    // becomes (0.8 - 0.2) / 0.8 = 0.75, and an input maximum of 204 divides by 0.8. An output
    // minimum of 127.5 gives 0.5 + 0.5 * 0.8 = 0.9.
    const struct {
        float SaturationLevels::*field;
        float value;
        Color expected;
    } cases[] = {
        {&SaturationLevels::saturation, 0.999f, {0.8f, 0.4f, 0.2f}},
        {&SaturationLevels::saturation, 0, {0.497f, 0.497f, 0.497f}},
        {&SaturationLevels::gamma, 0.5f, {0.64f, 0.16f, 0.04f}},
        {&SaturationLevels::minInput, 51, {0.75f, 0.25f, 0}},
        {&SaturationLevels::maxInput, 204, {1, 0.5f, 0.25f}},
        {&SaturationLevels::maxInput, 0, {1, 1, 1}},
        {&SaturationLevels::minOutput, 127.5f, {0.9f, 0.7f, 0.6f}},
        {&SaturationLevels::maxOutput, 127.5f, {0.4f, 0.2f, 0.1f}},
    };
    for (const auto& [field, value, expected] : cases) {
        // Holds on each pass only because the field was put back at the end of the one before.
        EXPECT_FALSE(effect.NeedsPicture());
        const float before = std::exchange(effect.*field, value);
        EXPECT_THAT(Seen(), Near(expected, 0.01f)) << value;
        effect.*field = before;
    }
}

TEST_F(CameraEmotions, StartFromTheCameraAndRoundLevelsToEven) {
    // Both have to be set before binding, as the items start from what the camera has then. 12.9
    // counts as 12, so halfway to 17 is 14.5, which goes to the even 14; halfway from 0 to 3 is
    // 1.5, which goes to 2.
    effect.saturation = 0.6f;
    effect.minInput = 12.9f;
    Bind("SpriteRenderer",
         "SaturationEmotionEvent: {}, LevelsEmotionEvent: {to: {gamma: 2, minInput: 17, minOutput: 3}}");
    Feel(50);
    EXPECT_FLOAT_EQ(effect.saturation, 0.3f);
    EXPECT_EQ(std::tuple(effect.gamma, effect.minInput, effect.minOutput), std::tuple(1.5f, 14.f, 2.f));
}

TEST_F(CameraEmotions, JoyWarmsAndFearDrains) {
    game.Load("[template: Story/Moods]");
    game.Step();
    EXPECT_FALSE(effect.NeedsPicture());
    Feel(100, "Fear");
    EXPECT_LT(Seen().r - Seen().b, 0.1f);
    // Grey has equal red and blue, so a difference can only come from the effect. Fear is not set
    // back before Joy rises.
    camera.backgroundColor = Stage::Colors::grey;
    Feel(100);
    EXPECT_GT(Seen().r - Seen().b, 0.05f);
}

TEST_F(EmotionEvents, LeaveACameraWithoutTheEffectAlone) {
    Bind("SpriteRenderer", "SaturationEmotionEvent: {}, LevelsEmotionEvent: {}");
    Feel(50);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

struct PositionSwap : EmotionEvents {
    // "A" is nearest to the player and "D" farthest, but they are not listed so.
    void LoadGroup(std::string_view fields, std::string_view more = "") {
        game.Load(fmt::format(R"(
          - name: Group
            components: [PositionSwapGroup: {{{}}}, {}]
            children:
              - {{name: D, position: [4, 0, 0], components: [SpriteRenderer]}}
              - {{name: B, position: [2, 0, 0], components: [SpriteRenderer, GlobalColor: {{mode: Sprite, spritesRenderers: [.]}}]}}
              - {{name: A, position: [1, 0, 0], components: [SpriteRenderer: {{color: [1, 1, 1, 0.5]}}]}}
              - {{name: C, position: [3, 0, 0], components: [SpriteRenderer]}})",
                              fields, more));
    }
    float X(std::string_view name) { return game.Find(name).GetTransform().Position().x; }
    float Alpha(std::string_view name) { return game.Find<Stage::SpriteRenderer>(name).color.a; }
};

TEST_F(PositionSwap, TheNearestTradePlacesUnseenAndGoBackWhenDisabled) {
    // A starts at alpha 0.5 and is gone after half a second, but waits in its place until B, which
    // starts at 1, is gone too after one second. Only then do they trade, so at 1.5 seconds both
    // are at 0.5 again. C keeps its place and its full alpha.
    LoadGroup("percentage: 0.75, from: [1, 1]");
    game.Run(0.9f);
    EXPECT_EQ(std::tuple(X("A"), Alpha("A")), std::tuple(1.f, 0.f));
    game.Run(0.6f);
    EXPECT_EQ(std::tuple(X("A"), X("B"), X("C"), Alpha("C")), std::tuple(2.f, 1.f, 3.f, 1.f));
    EXPECT_NEAR(Alpha("A"), 0.5f, 0.05f);
    EXPECT_NEAR(Alpha("B"), 0.5f, 0.05f);

    game.Find<PositionSwapGroup>().SetEnabled(false);
    EXPECT_EQ(std::tuple(X("A"), X("B")), std::tuple(1.f, 2.f));
}

TEST_F(PositionSwap, AnEmotionsPaceHoldsUntilTheDebugValueChanges) {
    LoadGroup("percentage: 1, from: [0, 0], to: [10, 10]",
              "EmotionEventCollection: {hash: !hash Joy, items: [ProgressiveBehaviourEmotionEvent: {}]}");
    // Full Joy picks the end of the range, a fade of 10 seconds, so one second takes 0.1 off
    // alpha. With the debug value at 0.2 the fade lasts 2 seconds, and the next second takes 0.5
    // more, down to 0.4.
    Feel(100);
    game.Run(1);
    EXPECT_NEAR(Alpha("D"), 0.9f, 0.01f);
    game.Find<PositionSwapGroup>().debug_progress = 0.2f;
    game.Run(1);
    EXPECT_NEAR(Alpha("D"), 0.4f, 0.02f);

    // No Joy means a fade of 0 seconds, where alpha must land on one of its ends and not on the
    // result of a division by zero.
    Feel(0);
    game.Step(1, 0);
    EXPECT_THAT(Alpha("D"), AnyOf(0.f, 1.f));
}

TEST_F(PositionSwap, AMemberWithoutARendererIsReportedAndLeftOut) {
    game.Load(R"(
      - components: [PositionSwapGroup: {percentage: 1}]
        children: [{name: Bare}, {name: Lone, position: [1, 0, 0], components: [SpriteRenderer]}])");
    // Bare costs a single error and Lone goes on without it: it fades, but with nobody to trade
    // with it stays at 1.
    game.Run(0.1f);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(HasSubstr("No renderer on swapping object"), HasSubstr("Bare"))));
    EXPECT_EQ(std::tuple(X("Lone"), Alpha("Lone")), std::tuple(1.f, 0.f));
}

}  // namespace
