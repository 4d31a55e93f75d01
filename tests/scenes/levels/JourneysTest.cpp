/*
 * Checks travel that follows movement: a boat blown along by swipes, fliers that tilt and shrink,
 * and music that depends on where a walker is and which way it goes. The boat has a fixture
 * because its tests share a scene and a gesture, while the others build their own. Input goes in
 * as a drag by a simulated hand or as positions set frame by frame. Results are read from
 * transforms, animators and the sound that can be heard.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/levels/BoatTravel.h"
#include "scenes/levels/Fliers.h"
#include "scenes/levels/MusicVoyage.h"
#include "support/Ear.h"
#include "support/Hand.h"
#include "support/Matchers.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Wendrake;
using Stage::Vec3;

// The big flat collider catches drags anywhere in view and passes their end on to the boat. The
// gust's controller has the parameters rng and Launch but only one state, so it stays in Still.
struct Boat : Test {
    Boat() {
        game.WriteContent("Templates/Gust.yaml", R"(
          components: [SpriteRenderer, Animator: {controller: {parameters: {rng: float, Launch: trigger}, states: {Still: {}}}}])");
        game.Load(R"(
          - {tag: MainCamera, position: [0, 0, -10], components: [Camera]}
          - name: Boat
            position: [2, 0, 0]
            components:
              - Animator:
                  controller:
                    parameters: {Speed: float}
                    layers: {Base: {states: {Afloat: {}}}, Sail: {states: {Boat_Sprite_Start_Moving: {clip: {length: 1}}}}}
              - BoatTravel: {boat: ., boatAnimator: ., windPrefab: !template Gust, MaxSpeed: 20, windFadeFull: 0.75, windFadePartial: 0.25}
          - components: [BoxCollider: {size: [100, 100, 1]}, EventTrigger: {onEndDrag: {target: /Boat, call: BoatTravel.OnEndDrag}}])");
    }
    // The drag ends at the same point whatever its length; a negative length starts to the right
    // of it and so swipes left.
    void Swipe(float pixels) { Hand(game).Drag({640 - pixels, 360}, {640, 360}); }

    Game game;
};

TEST_F(Boat, OnlyALongSwipeToTheRightMovesItButEachHasItsGust) {
    const struct {
        float pixels, alpha, life, x;
    } swipes[] = {{64, 0.25f, 1, 2}, {-32, 1, 0.25f, 2}, {256, 0.75f, 1.5f, 12}};
    // The rows share one boat, so x is where it stands after all swipes so far: the first two
    // leave it at 2 and the third carries it 10 further. An alpha of 0.25 is windFadePartial and
    // 0.75 is windFadeFull, while the swipe to the left leaves the gust opaque.
    for (const auto& [pixels, alpha, life, x] : swipes) {
        Swipe(pixels);
        EXPECT_EQ(game.Find<Stage::SpriteRenderer>("Gust").color.a, alpha);
        // The drag ends in line with the camera, and the collider, one unit thick, has its front
        // face at z = -0.5; the gust appears where the two meet.
        EXPECT_THAT(game.Find("Gust").GetTransform().Position(), Near(Vec3(0, 0, -0.5f), 0.05f));
        // The gust must last until just before its time and be gone just after it. That also
        // ensures that the next row finds its own gust and not this one.
        game.Run(life - 0.1f);
        EXPECT_TRUE(Stage::FindObject("Gust"));
        game.Run(0.2f);
        EXPECT_FALSE(Stage::FindObject("Gust"));
        game.Run(8);
        EXPECT_NEAR(game.Find("Boat").GetTransform().Position().x, x, 0.01f);
    }
}

TEST_F(Boat, ItsSailShowsItsSpeedAndHoldsInAPause) {
    const Stage::Animator& animator = game.Find<Stage::Animator>("Boat");
    Swipe(256);
    game.Step();
    // Two frames without any time passing stand for the pause.
    game.Step(2, 0);
    EXPECT_NEAR(animator.Float("Speed"), 0.5f, 0.02f);
    // Layer 1 is the sail. Its clip is not left to play but held at the point given by the speed,
    // so half speed shows the middle of the clip.
    EXPECT_EQ(animator.CurrentState(1).normalizedTime, animator.Float("Speed"));
    game.Run(10);
    EXPECT_NEAR(animator.Float("Speed"), 0, 1e-3f);
}

TEST(Fliers, TiltAlongTheirWayAndScaleWithHeight) {
    Game game;
    game.Load(
        "[{name: Dart, scale: 2, components: [VoyagePaperInclinator, BirdScaler: {curve: {straight: [[0, 1], [20, "
        "0]]}}]}]");
    Stage::Transform& dart = game.Find("Dart").GetTransform();
    game.Step(10);
    // Without any movement there is no direction to follow, so it stays upright.
    EXPECT_THAT(dart.Up(), Near(Stage::Axis::up));
    // The dart flies with its left side ahead. Up and to the left is a turn of -45 degrees, and
    // straight to the right is half a turn, given as -180 and not 180.
    for (const Vec3& way : {Vec3(-1, 1, 0), Vec3(1, 0, 0)}) {
        for (int frame = 0; frame < 5; ++frame) {
            dart.SetPosition(dart.Position() + way);
            game.Step();
        }
        // The tilt has to last once the dart has stopped, and not fall back to upright.
        game.Step(10);
        EXPECT_THAT(-dart.Right(), Near(Stage::Normalized(way)));
        EXPECT_THAT(dart.Forward(), Near(Stage::Axis::forward));
        EXPECT_NEAR(game.Find<VoyagePaperInclinator>().rotation, way.x < 0 ? -45 : -180, 0.1f);
    }
    // The two flights end at a height of 5. The curve falls from 1 to 0 over 20 units, so it gives
    // 0.75 there, and the original scale of 2 becomes 1.5.
    EXPECT_THAT(dart.LocalScale(), Near(Vec3(1.5f)));
}

TEST(VoyageMusic, FollowsTheDirectionAndThePlace) {
    Game game;
    Ear ear(game);
    // The two tones differ in pitch, so the frequency heard tells which source is playing.
    ear.WriteTone("On", 10, 400);
    ear.WriteTone("Back", 10, 800);
    game.Load(R"(
      - name: Walker
      - components:
          - AudioListener
          - BezierSpline: {m_points: [[0, 0, 0], [30, 0, 0], [70, 0, 0], [100, 0, 0]]}
          - PathAnimationController: {agent: /Walker}
          - MusicVoyage: {path: ., fadingType: Volume, normalised: true, lerpSpeed: 2,
                          sourceForward: {AudioSource: {clip: On}}, sourceBackward: {AudioSource: {clip: Back}}})");
    MusicVoyage& music = game.Find<MusicVoyage>();
    const auto walk = [&](float step, int frames) {
        Stage::Transform& walker = game.Find("Walker").GetTransform();
        for (int frame = 0; frame < frames; ++frame) {
            walker.SetPosition(walker.Position() + Vec3(step, 0, 0));
            game.Step();
        }
    };
    // Sixty steps of 0.5 bring the walker to x = 30 on a path that is 100 long.
    walk(0.5f, 60);
    game.Step(1, 0);
    EXPECT_EQ(music.state, MusicVoyage::movingState::Forward);
    EXPECT_NEAR(ear.Sample().Frequency(), 400, 20);
    EXPECT_NEAR(music.sourceForward->volume, 0.6f, 0.05f);
    // The walker stands still while the ear listens, and the music has to stop with it.
    ear.Listen(0.5f);
    EXPECT_FALSE(music.sourceForward->IsPlaying());

    walk(-0.1f, 1);
    // Turning back with about 0.3 of the path behind it leaves 0.7 when counted from the far end,
    // so the backward clip, 10 seconds long, starts at 7.
    EXPECT_NEAR(music.sourceBackward->Time(), 7, 0.05f);
    walk(-0.1f, 30);
    EXPECT_NEAR(ear.Sample().Frequency(), 800, 40);

    // Ending the sequence brings back the forward tone at full level, although the walker last
    // went backwards and now stands still.
    music.EndSequence();
    ear.Listen(1);
    EXPECT_NEAR(ear.Sample().Frequency(), 400, 20);
    EXPECT_NEAR(ear.Sample().Level(), 1, 0.05f);
}

}  // namespace
