/*
 * Plays generated tones through the audio engine and measures what comes out: level, frequency and
 * the balance between left and right. The fixture writes a one-second tone and a mixer, then loads
 * a scene with a listener and a source that plays as soon as it is enabled. A test changes the
 * source, its transform or the mixer and listens for a stretch of time. Levels are relative to the
 * plain tone, which is 1, and mixer levels are in decibels.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/Ear.h"
#include "support/Matchers.h"

namespace Stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float tolerance = 0.02f;
// 10 to the power of -6.02 / 20 is 0.5, so adding this many decibels halves a level and
// subtracting them doubles it.
constexpr float halved = -6.02f;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        ear.WriteTone("tone", 1);
        game.WriteContent("Desk.mixer", R"(
            groups: {All: {Band: {Flute: }, Street: }}
            exposed: {BandLevel: Band, AllLevel: All}
            trims: {Slider: [Band, Street]}
            snapshots: {Open: , Far: {Band: -20}, Muffled: {Band.treble: -30}})");
    }

    // The fields are spliced into the source's YAML, so they apply before it starts to play.
    AudioSource& Source(std::string_view fields = "") {
        game.Load(fmt::format(R"(
            - {{name: Ear, components: [AudioListener: {{}}]}}
            - {{name: Source, components: [AudioSource: {{clip: tone, playOnEnable: true, {}}}]}})",
                              fields));
        return game.Find<AudioSource>();
    }

    Testing::Game game;
    // Declared after game because it is built from it, and members are initialised in the order of
    // their declaration.
    Testing::Ear ear{game};
};

TEST_F(AudioTest, AClipIsHeardAtItsVolumeAndPitchUntilItEnds) {
    AudioSource& source = Source();
    EXPECT_NEAR(ear.Sample().Level(), 1, tolerance);

    source.volume = 0.5f;
    source.pitch = 2;
    const Testing::Heard changed = ear.Sample();
    EXPECT_NEAR(changed.Level(), 0.5f, tolerance);
    // Pitch 2 doubles the tone's 400.
    EXPECT_NEAR(changed.Frequency(), 800, 15);
    EXPECT_NEAR(source.Time(), 0.6f, 0.04f);

    // At double pitch this covers 0.5 s of the clip. From 0.6 that leads past its end at 1 s.
    ear.Listen(0.25f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(ear.Sample().Level(), 0, 1e-3f);
}

TEST_F(AudioTest, ALoopPausesSeeksAndStopsWithItsObject) {
    AudioSource& source = Source("loop: true");
    ear.Listen(1.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(ear.Sample().Level(), 0, 1e-3f);
    // 1.5 s into a one-second loop is 0.5 s into its second round, and pausing keeps that place.
    EXPECT_NEAR(source.Time(), 0.5f, tolerance);

    source.SetTime(0.9f);
    source.loop = false;
    source.Play();
    // Starts from the sought 0.9, so a tenth of a second is left before the end.
    EXPECT_NEAR(ear.Listen(0.1f).Level(), 1, 0.1f);
    EXPECT_NEAR(ear.Sample().Level(), 0, 1e-3f);

    source.Play();
    EXPECT_NEAR(ear.Sample().Level(), 1, tolerance);
    Destroy(&source.GetObject());
    EXPECT_NEAR(ear.Sample().Level(), 0, 1e-3f);
}

TEST_F(AudioTest, OneShotsAddUpAndOutliveAChangeOfClip) {
    AudioSource& source = Source();
    source.PlayOneShot(source.clip, 0.5f);
    // Both tones start together and are in step, so their levels simply add up.
    EXPECT_NEAR(ear.Sample().Level(), 1.5f, tolerance);
    source.clip.reset();
    // Clearing the clip ends the source's own playback, and the one-shot sounds on.
    EXPECT_NEAR(ear.Sample().Level(), 0.5f, tolerance);
    EXPECT_TRUE(source.IsPlaying());

    source.SetEnabled(false);
    source.PlayOneShot(Resources::Load<AudioClip>("tone"));
    EXPECT_NEAR(ear.Sample().Level(), 0, 1e-3f);
}

TEST_F(AudioTest, APlacedSoundFadesWithDistanceAndComesFromItsSide) {
    // Doppler is off because the source jumps between positions that are not meant as motion.
    AudioSource& source = Source("loop: true, minDistance: 2, maxDistance: 10, dopplerLevel: 0");
    const struct {
        Rolloff rolloff;
        float blend, distance, level;
    } cases[] = {{Rolloff::Linear, 1, 0, 1},        {Rolloff::Linear, 1, 6, 0.5f},   {Rolloff::Linear, 1, 12, 0},
                 {Rolloff::Linear, 0.5f, 12, 0.5f}, {Rolloff::Inverse, 1, 8, 0.25f}, {Rolloff::Inverse, 1, 50, 0.2f}};
    for (const auto& [rolloff, blend, distance, level] : cases) {
        source.rolloff = rolloff;
        source.spatialBlend = blend;
        source.GetTransform().SetPosition({0, 0, distance});
        EXPECT_NEAR(ear.Sample().Level(), level, tolerance) << distance;
    }

    source.GetTransform().SetPosition({2, 0, 0});
    const Testing::Heard ahead = ear.Sample();
    EXPECT_GT(ahead.Right(), 4 * ahead.Left());
    game.Find("Ear").GetTransform().SetEulerAngles({0, 180, 0});
    const Testing::Heard turned = ear.Sample();
    EXPECT_GT(turned.Left(), 4 * turned.Right());
}

TEST_F(AudioTest, ARecedingSoundDropsInPitchButOneThatIsPutElsewhereDoesNot) {
    // The large minimum distance keeps the level constant over the whole path, so only the pitch
    // changes.
    AudioSource& source = Source("loop: true, spatialBlend: 1, minDistance: 500");
    Testing::Heard receding;
    for (int frame = 0; frame < 40; ++frame) {
        source.GetTransform().SetPosition({0, 0, frame});
        const Testing::Heard heard = ear.Listen(Testing::frameTime);
        // The first frames are left out to let the pitch settle.
        if (frame >= 25) receding.samples.insert(receding.samples.end(), heard.samples.begin(), heard.samples.end());
    }
    // One unit a frame is 60 a second, enough to lower 400 to about 330.
    EXPECT_NEAR(receding.Frequency(), 330, 12);
    // A jump of 261 units in one frame is not taken for speed.
    source.GetTransform().SetPosition({0, 0, 300});
    EXPECT_NEAR(ear.Listen(0.2f).Frequency(), 400, 10);
}

TEST_F(AudioTest, LevelsMultiplyDownTheGroupsAndOverridesHoldUntilCleared) {
    AudioMixer& mixer = *Source("loop: true, outputGroup: Desk/Flute").outputGroup.mixer;
    mixer.SetParameter("BandLevel", halved);
    mixer.SetParameter("AllLevel", halved);
    mixer.FindSnapshot("Far").TransitionTo(0);
    // Two halvings give 0.25. The snapshot's -20 for Band does not show, because the parameter set
    // by hand overrides it.
    EXPECT_NEAR(ear.Sample().Level(), 0.25f, tolerance);

    mixer.ClearParameter("BandLevel");
    mixer.SetParameter("AllLevel", 20);
    // Once cleared, Band takes the snapshot's -20, which All's 20 cancels out.
    EXPECT_EQ(mixer.Parameter("BandLevel"), -20);
    EXPECT_NEAR(ear.Sample().Level(), 1, tolerance);

    mixer.SetParameter("Slider", -halved);
    // The trim is added to the group's level instead of replacing it, so the balanced 0 becomes
    // 6.02, twice the level.
    EXPECT_NEAR(ear.Sample().Level(), 2, 2 * tolerance);
    mixer.SetParameter("Slider", -80);
    EXPECT_NEAR(ear.Sample().Level(), 0, 1e-4f);
    EXPECT_FALSE(mixer.SetParameter("Nothing", 0));
}

TEST_F(AudioTest, SnapshotsBlendByWeightOverTimeAndCanMuffle) {
    // A high tone is needed, because the muffling acts on the treble. Levels are compared with the
    // open one measured first.
    ear.WriteTone("tone", 1, 6000);
    AudioMixer& mixer = *Source("loop: true, outputGroup: Desk/Flute").outputGroup.mixer;
    const float open = ear.Sample().Level();
    const MixerSnapshot snapshots[] = {mixer.FindSnapshot("Open"), {}, mixer.FindSnapshot("Far")};
    const float weights[] = {1, 5, 3};
    mixer.TransitionTo(snapshots, weights, 1);
    ear.Listen(0.5f);
    // The empty snapshot is ignored with its weight: (1 * 0 + 3 * -20) / 4 = -15, and half the
    // time gives -7.5. At the end -15 decibels are a factor of 0.178.
    EXPECT_NEAR(*mixer.Parameter("BandLevel"), -7.5f, 0.01f);
    ear.Listen(0.5f);
    EXPECT_NEAR(ear.Sample().Level() / open, 0.178f, 0.01f);

    mixer.FindSnapshot("Muffled").TransitionTo(0);
    EXPECT_LT(ear.Sample().Level() / open, 0.1f);
}

TEST_F(AudioTest, ADamagedClipIsOneErrorAndAnUnknownGroupIsRefused) {
    const std::string whole = *Resources::ReadBytes("tone.wav");
    game.WriteContent("tone.wav", whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(Source().IsPlaying());
    game.Step();
    // The further frame must not repeat the error.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("tone.wav")));

    EXPECT_THAT([&] { Source("outputGroup: Desk/Drums"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("no group 'Drums'")));
}

TEST(SilentAudioTest, PlaybackKeepsRealTimeWithoutAnOutput) {
    Testing::Game game;
    game.Load("[{name: Source, components: [AudioSource: {clip: Sounds/Effects/chime, playOnEnable: true}]}]");
    const AudioSource& source = game.Find<AudioSource>();
    // Playback follows real time, so it goes on while game time stands still.
    Time::SetScale(0);
    game.Step(31);
    // The first of the 31 frames starts the sound and 30 advance it, which is half a second.
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
    // Thirty frames of the clip have been played, so this runs one more than are left.
    game.Step(CeilToInt(source.clip->Length() / Testing::frameTime) - 29);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Stage
