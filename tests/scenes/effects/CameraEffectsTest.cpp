/*
 * Renders a white square through one camera effect at a time and judges the resulting pixels.
 * LoadCamera places the effects on a camera and runs a frame, after which each Picture::Take draws
 * the screen anew. Besides the look of each effect, the tests check that an idle one asks for no
 * picture, that a clock wraps and that the shared random generator is left alone.
 */
#include "engine/render/DrawingFixture.h"
#include "engine/render/PostProcessing.h"
#include "scenes/effects/GlitchEffect.h"
#include "scenes/effects/MaterialEffects.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Wendrake;
namespace Colors = Stage::Colors;

// A white square of 40 pixels, a little above the middle of the screen.
struct CameraEffects : DrawingFixture {
    void LoadCamera(std::string_view effects) {
        // Four units show as 40 pixels, so the square, 2 above the middle, is centred at (100, 70)
        // and spans 80 to 120 by 50 to 90.
        game.Load(fmt::format(R"(
          - {{name: Lens, position: [0, 0, -10], components: [Camera: {{depth: 1}}, {}]}}
          - {{position: [0, 2, 0], scale: 4, components: [SpriteRenderer: Square]}})",
                              effects));
        game.Step();
    }

    static void ExpectBlurredEvenly() {
        const Picture picture = Picture::Take();
        EXPECT_THAT(picture.At(100, 70), Near(Colors::white));
        EXPECT_THAT(picture.At(40, 70), Near(Colors::black));
        // The centres of these pixels lie 1.5 outside the four edges, so an even blur gives them
        // the same brightness. A blur in a single direction would leave two of them black.
        for (const Stage::Vec2& outside : {Stage::Vec2(78, 70), {121, 70}, {100, 48}, {100, 91}}) {
            EXPECT_THAT(picture.At(outside).r, AllOf(Gt(0.1f), Lt(0.5f), FloatNear(picture.At(78, 70).r, 0.03f)));
        }
    }

    static constexpr Stage::Rect square{80, 50, 40, 40};
};

TEST_F(CameraEffects, TheTwoPassBlurSoftensBothWays) {
    LoadCamera("PostprocessingBlur: {postprocessMaterial: {shader: Shaders/SoftFocus, properties: {_Radius: 3}}}");
    ExpectBlurredEvenly();
}

TEST_F(CameraEffects, AVolumesBlurSoftensBothWaysAndCostsNothingWithoutWeight) {
    LoadCamera("PostProcessStack, PostProcessVolume: {effects: [Blur: {blurSize: 2, blurIterations: 2}]}");
    ExpectBlurredEvenly();
    game.Find<Stage::PostProcessVolume>().weight = 0;
    EXPECT_FALSE(game.Find<Stage::PostProcessStack>().NeedsPicture());
}

TEST_F(CameraEffects, EffectsWithNothingToDoAskForNoPass) {
    LoadCamera(R"(ApplyPostProcessMaterial, PostprocessingBlur, WendrakeNoiseCam: {Value: 0}, GlitchEffect,
                  PostProcessStack, PostProcessVolume: {effects: [Blur: {blurSize: 9, blurIterations: 0}]})");
    // The volume is no ImageEffect itself, so six components give five effects. Its blur has a
    // size but no iterations, which must count as nothing to do.
    EXPECT_THAT(game.Find("Lens").GetComponents<Stage::ImageEffect>(),
                AllOf(SizeIs(5), Each(ResultOf([](const auto& effect) { return effect->NeedsPicture(); }, false))));
}

TEST_F(CameraEffects, AMaterialShadesTheCorners) {
    LoadCamera(
        "ApplyPostProcessMaterial: {PostProcessMaterial: {shader: Shaders/Vignette, properties: {_Shade: '#ff0000'}}}");
    const Picture picture = Picture::Take();
    EXPECT_THAT(picture.At(0, 0), Near(Colors::red));
    EXPECT_THAT(picture.At(100, 55), Near(Colors::white));
}

TEST_F(CameraEffects, GrainMovesWithinItsDepthOnAClockThatWraps) {
    LoadCamera("WendrakeNoiseCam: {TimeX: 99.98}");
    game.Find<Stage::Camera>("Lens").backgroundColor = Colors::grey;
    const Picture first = Picture::Take();
    const Picture second = Picture::Take();
    // The clock was loaded just short of its wrap. The two pictures carry it over, and it has to
    // restart at exactly 0.
    EXPECT_EQ(game.Find<WendrakeNoiseCam>().TimeX, 0);
    EXPECT_FALSE(std::ranges::equal(first.Pixels().Pixels(), second.Pixels().Pixels()));
    // This leaves 18400 background pixels. All must stay within 0.12 of grey, yet fewer than half
    // within 0.02, so the grain is visible but bounded.
    const int greyPixels = 200 * 100 - 40 * 40;
    EXPECT_EQ(first.Count(Colors::grey, 0.12f), greyPixels);
    EXPECT_LT(first.Count(Colors::grey, 0.02f), greyPixels / 2);
}

TEST_F(CameraEffects, EachKindOfGlitchComesAndGoesWithoutTouchingTheGamesChance) {
    LoadCamera("GlitchEffect: {Shader: Shaders/Glitch, displacementMap: Art/Effects/slips, scaleRange: [0, 0.5]}");
    GlitchEffect& glitch = game.Find<GlitchEffect>();
    // This is a copy of the generator's state, so a single number drawn from the shared one would
    // make the final comparison fail.
    const Stage::RandomGenerator chance = Stage::Random::Shared();
    for (float GlitchEffect::*kind :
         {&GlitchEffect::colorIntensity, &GlitchEffect::flipIntensity, &GlitchEffect::intensity}) {
        glitch.*kind = 1;
        int whole = 0;
        constexpr int frames = 120;
        // A frame counts as whole when the white area still fills exactly the square. Both whole
        // and disturbed frames have to occur among the 120.
        for (int frame = 0; frame < frames; ++frame) whole += Picture::Take().BoxOf(Colors::white) == square;
        EXPECT_THAT(whole, AllOf(Gt(0), Lt(frames)));
        glitch.*kind = 0;
    }
    EXPECT_EQ(Stage::Random::Shared(), chance);
}

}  // namespace
