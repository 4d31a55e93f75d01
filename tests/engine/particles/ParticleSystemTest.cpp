/*
 * Runs a single particle system from scene text and checks it both by its list of particles and by
 * the picture it draws. In these pictures one world unit is 10 pixels.
 */
#include "../render/DrawingFixture.h"
#include "engine/particles/ParticleSystem.h"

namespace Stage {
namespace {

using namespace Testing;

class ParticleSystemTest : public DrawingFixture {
protected:
    ParticleSystem& Add(std::string_view fields, std::string_view pose = "position: [0, 0, 0]") {
        game.Load(fmt::format("[{{name: Emitter, {}, components: [ParticleSystem: {{{}}}]}}]", pose, fields));
        return game.Find<ParticleSystem>("Emitter");
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndAfterStopLetsTheRestLiveOut) {
    // A copy of the shared generator, compared at the end: emitting must not use up its numbers,
    // or particles would change other random results.
    const RandomGenerator shared = Random::Shared();
    ParticleSystem& system = Add("rate: 20, lifetime: 1");
    game.Run(2);
    // 20 a second, each living 1 second, keeps about 20 alive.
    EXPECT_NEAR(system.Particles().size(), 20, 1);

    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    game.Run(0.5f);
    EXPECT_NEAR(system.Particles().size(), 10, 1);
    game.Run(0.6f);
    // After 1.1 seconds all the old ones are dead, and a stopped system still emits on demand.
    system.Emit(1);
    EXPECT_EQ(system.Particles().size(), 1u);
    EXPECT_EQ(Random::Shared(), shared);
}

TEST_F(ParticleSystemTest, ABurstTakesTheShapeGivenAfterPlayAndPlaysUntilItsLastParticleDies) {
    ParticleSystem& system =
        Add("playOnEnable: false, loop: false, duration: 0.1, rate: 0, burst: 500, maxParticles: 200, shape: Box, "
            "startSpeed: 0");
    system.Play();
    // Set after Play but before the first frame, and the burst must already use it.
    system.shape.scale = {8, 2, 0};
    game.Run(0.9f);
    EXPECT_EQ(system.Particles().size(), 200u);
    // 8 by 2 units are 80 by 20 pixels, and the particles' own size adds about 2. The burst of 500
    // was cut to maxParticles.
    EXPECT_THAT(Picture::Take().BoxOf(Colors::white).Size(), Near(Vec2(82, 22), 3));
    EXPECT_TRUE(system.IsPlaying());
    game.Run(0.2f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, AStreamReachesAsFarAsItsSpeedAndBendsWithTheAddedVelocity) {
    ParticleSystem& system =
        Add("prewarm: true, rate: 200, startSpeed: 4, velocityOverLifetime: {enabled: true, velocity: [0, 1, 0]}",
            "rotation: [0, 90, 0]");
    game.Step();
    // The oldest particle is about 1 second old: 4 along the turned forward axis, which is +x, and
    // 1 up.
    EXPECT_THAT(system.Particles().front().position, Near(Vec3(4, 1, 0), 0.05f));
    EXPECT_THAT(Picture::Take().AtWorld({2, 0.5f, 0}), Near(Colors::white));
}

TEST_F(ParticleSystemTest, ParticlesStayBehindUnlessTheyFollowAndFadeOverTheirLife) {
    ParticleSystem& system = Add("rate: 0, startSpeed: 0, startSize: 1, alphaOverLifetime: [[0, 1], [1, 0]]");
    system.Emit(1);
    system.GetTransform().SetPosition({5, 0, 0});
    game.Run(0.5f);
    // Half its life leaves half its alpha, at the place where it was emitted and not at the
    // emitter's new one.
    EXPECT_THAT(Picture::Take().AtWorld({0, 0, 0}), Near(Colors::grey));

    // Outlives the first particle, so that it is not in the next picture.
    game.Run(1);
    system.followsEmitter = true;
    system.Emit(1);
    system.GetTransform().SetPosition({-5, 0, 0});
    EXPECT_EQ(Picture::Take().BoxOf(Colors::white), (Rect{45, 45, 10, 10}));
}

TEST_F(ParticleSystemTest, OverlaysArePlacedOnTheScreenWhateverTheCameraSees) {
    ParticleSystem& system = Add("drawnIn: Screen, rate: 0, startSize: 0.2", "position: [0.5, -0.4, 1]");
    Camera::Main()->SetEnabled(false);
    system.Emit(1);
    // Position counts from the middle to the edges of the screen: 100 + 0.5 * 100 = 150 across and
    // 50 - 0.4 * 50 = 30 up, the middle of this box.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::white), (Rect{145, 25, 10, 10}));
}

}  // namespace
}  // namespace Stage
