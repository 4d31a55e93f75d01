/*
 * Plays a test tone through the audio manager and its companions and checks the loudness that
 * comes out, mostly by ear and not by reading the manager's state. The fixture loads a controller,
 * a sound object and a listener once, and each test then asks for sounds, lets time pass and
 * compares the heard level with the sum of the volumes that should be audible. Listening itself
 * advances the game, so the order and length of the listening calls are part of each scenario.
 * Scene changes are mostly simulated by raising the scene controller's events by hand, without a
 * real switch.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "engine/services/Phone.h"
#include "support/Ear.h"
#include "support/Hand.h"
#include "support/Matchers.h"
#include "world/audio/AudioCallers.h"
#include "world/audio/AudioManager.h"
#include "world/audio/AudioMixersProperties.h"
#include "world/audio/FXManager.h"
#include "world/audio/SnapshotsTransitions.h"
#include "world/flow/SceneController.h"

namespace Wendrake {
namespace {

using Stage::AudioSource;
using testing::ElementsAre;

// Far smaller than 0.25, the quietest single sound compared with it, so one sound missing or one
// too many cannot pass.
constexpr float tolerance = 0.04f;

class AudioManagerTest : public testing::Test {
protected:
    // The tone has to be written before it can be loaded as a resource, and the manager exists
    // only after the scene with the Sound object is loaded, so the instance and the group are
    // fetched last.
    AudioManagerTest() {
        ear.WriteTone("tone", 1);
        tone = Stage::Resources::Load<Stage::AudioClip>("tone");
        game.Load(R"(
            - name: Controller
              components:
                - CanvasGroup: {}
                - SceneController: {faderCanvasGroup: /Controller, loadingScreenCanvvasGroup: /Controller}
            - name: Sound
              components:
                - AudioManager: {_SFX: Effects, _music: Music, sceneController: /Controller}
                - SnapshotReseter: {}
                - SnapshotsTransitions:
                    m_mixer: Default
                    m_params: [{snapshots: [Default, Indoors], weights: [1, 1]}]
            - {name: Ear, components: [AudioListener: {}, PersistentAudioListener: {}]})");
        manager = AudioManager::instance();
        effects = AudioManager::SFX();
    }

    // The source belongs to the scene Yard and goes when that scene is unloaded, unless it was
    // made global first. The lookup is by name, so a test that calls this twice renames the
    // earlier Well to be sure of getting the new one.
    AudioSource& LocalSource() {
        game.Load("[{name: Well, components: [AudioSource: {}]}]", "Yard");
        return game.Find<AudioSource>("Well");
    }

    // The game comes first because the ear is built on it. Members are destroyed in reverse order,
    // so the ear also goes before the game does.
    Testing::Game game;
    Testing::Ear ear{game};
    AudioManager::Clip tone;
    Stage::Ref<AudioManager> manager;
    Stage::MixerGroup effects;
};

// Both sounds are heard together as 1 + 0.5 = 1.5, which needs two sources. Once they have ended,
// the clean-up deactivates the object, and neither a search by clip nor one by group finds a
// source; the first logs a warning, the second an error. The next sound gets the first source
// back, not a new one.
TEST_F(AudioManagerTest, SimultaneousSoundsTakeTheirOwnSourcesWhichAreReusedAfterTheCleanUp) {
    const auto first = manager->PlaySoundGlobal(tone, effects);
    const auto second = manager->PlaySoundGlobal(tone, effects, false, 0, 0, 0.5f);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetObject().Path(), "/Sound/Audio_Effects");
    EXPECT_NEAR(ear.Sample().Level(), 1.5f, tolerance);

    game.Run(6);
    EXPECT_FALSE(second->GetObject().IsActive());
    EXPECT_FALSE(manager->GetSource(tone));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("Sound to find tone not found, you may want to launch it first"));
    EXPECT_FALSE(manager->GetSource(effects, false));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Can't find a source using Effects"));
    EXPECT_EQ(manager->PlaySoundGlobal(tone, effects), first);
}

// A volume of 0.5 with a delay of one second is silent for the first 0.95 s. Meeting 0.25 on the
// way up and again on the way down is what tells a gradual fade from a jump. When the fade-out
// ends, the source is disabled and has let go of its clip.
TEST_F(AudioManagerTest, FadesAreHeardBothWays) {
    const auto source = manager->PlaySoundGlobal(tone, effects, true, 2, 1, 0.5f);
    EXPECT_NEAR(ear.Listen(0.95f).Level(), 0, 1e-4f);
    ear.Listen(0.4f);
    EXPECT_NEAR(ear.Sample().Level(), 0.25f, tolerance);
    ear.Listen(0.5f);
    EXPECT_NEAR(ear.Sample().Level(), 0.5f, 0.01f);
    ear.Listen(1);

    EXPECT_EQ(manager->StopSound(tone, 2), source);
    ear.Listen(0.85f);
    EXPECT_NEAR(ear.Sample().Level(), 0.25f, tolerance);
    ear.Listen(1);
    EXPECT_FALSE(source->IsEnabled() || source->clip);
}

// During its three seconds of delay the source is silent, just like one whose sound has ended, and
// the earlier play makes the two even harder to tell apart. If the clean-up took it for finished,
// nothing would be heard after 3.1 s.
TEST_F(AudioManagerTest, AWaitingSoundSurvivesTheCleanUpEvenOnASourceThatWasPlayedBefore) {
    AudioSource& source = LocalSource();
    manager->PlaySoundLocal(&source, tone, effects, false, 0, 0, 1);
    ear.Listen(4);
    manager->PlaySoundLocal(&source, tone, effects, false, 0, 3, 1);
    ear.Listen(3.1f);
    EXPECT_NEAR(ear.Sample().Level(), 1, tolerance);
}

// The fade of one second is still under way when StopGroup ends the sound at once and frees the
// source. Listening for 1.5 s goes past the end of that fade, so a fade left running would have
// pulled the new sound below 1.
TEST_F(AudioManagerTest, AStoppedSoundsFadeLeavesTheNextSoundOnItsSourceAlone) {
    const auto source = manager->PlaySoundGlobal(tone, effects, true);
    manager->StopSound(tone, 1);
    manager->StopGroup(effects);
    EXPECT_EQ(manager->PlaySoundGlobal(tone, effects, true), source);
    ear.Listen(1.5f);
    EXPECT_NEAR(ear.Sample().Level(), 1, tolerance);
}

// The same clip plays in two groups, so stopping Effects must leave the music alone. The stopped
// local source keeps its object active, because that object is not the manager's to put away.
TEST_F(AudioManagerTest, StopsByGroupByClipAndAllAtOnce) {
    const auto music = manager->PlaySoundGlobal(tone, AudioManager::music(), true);
    const auto placed = manager->PlaySoundLocal(Stage::Vec3(1, 2, 3), tone, effects, true, 0, 0, 1)->source;
    EXPECT_EQ(placed->Name(), "Sound Local tone  Effects");
    manager->StopGroup(effects);
    EXPECT_TRUE(music->IsPlaying() && !placed->IsPlaying() && placed->GetObject().IsActive());

    // Played without a group this time, so only the search by clip can reach it together with the
    // music.
    manager->PlaySoundLocal(placed, tone, {}, true, 0, 0, 1);
    EXPECT_THAT(manager->StopAllSoundsWithName(tone, 0), testing::Contains(music));
    EXPECT_FALSE(music->IsPlaying() || placed->IsPlaying());

    manager->PlaySoundGlobal(tone, effects, true);
    manager->StopAllSounds(0);
    EXPECT_NEAR(ear.Sample().Level(), 0, 1e-4f);
}

// Before the switch the level is 1 for the adopted source, 1 for the global one and 0.5 for the
// local one. The adopted source outlives the unloading of Yard, or the sum would be 1.5. After the
// fade only the local 0.5 is left.
TEST_F(AudioManagerTest, ASceneSwitchFadesGlobalSoundsAndThoseMadeGlobalButNotLocalOnes) {
    AudioSource& adopted = LocalSource();
    manager->PlaySoundLocal(&adopted, tone, effects, true, 0, 0, 1);
    manager->SetSoundToGlobal(&adopted);
    adopted.GetObject().SetName("Adopted");
    Stage::Scenes::Unload(Stage::Scenes::Find("Yard"));
    manager->PlaySoundGlobal(tone, effects, true);
    manager->PlaySoundLocal(&LocalSource(), tone, effects, true, 0, 0, 0.5f);
    EXPECT_NEAR(ear.Sample().Level(), 2.5f, tolerance);

    SceneController::instance()->BeforeSceneFadeOut.Raise("Next", 1);
    ear.Listen(1);
    EXPECT_NEAR(ear.Sample().Level(), 0.5f, tolerance);
}

// The bell names no output group of its own, yet StopGroup silences it, so playing it through the
// caller puts it into the caller's group. Its volume and clip stay as the scene set them.
TEST_F(AudioManagerTest, ACallerPlaysClipsInItsGroupAndSourcesAsTheyAreSet) {
    game.Load(R"(
        - name: Bell
          components:
            - AudioCaller: {outputGroup: Effects}
            - AudioSource: {clip: tone, loop: true, volume: 0.25})");
    auto& caller = game.Find<AudioCaller>();
    caller.PlaySoundGlobal(tone);
    EXPECT_EQ(manager->GetSource(tone)->outputGroup, effects);

    auto& bell = game.Find<AudioSource>("Bell");
    caller.PlaySourceLocal(&bell);
    game.Run(2);
    EXPECT_TRUE(bell.IsPlaying());
    EXPECT_EQ(bell.volume, 0.25f);
    manager->StopGroup(effects);
    EXPECT_FALSE(bell.IsPlaying());
}

// Nothing sounds in the 0.45 s before the delay of 0.5 s is over. Then both are heard at once as
// 0.25 + 0.5 = 0.75.
TEST_F(AudioManagerTest, AnArrangementStartsItsSourcesTogether) {
    game.Load(R"(
        - {name: Bass, components: [AudioSource: {clip: tone, loop: true, volume: 0.25}]}
        - {name: Tune, components: [AudioSource: {clip: tone, loop: true, volume: 0.5}]}
        - {name: Band, components: [AudioSourceArrangement: {sources: [/Bass, /Tune], launchAtStart: true, delay: 0.5}]})",
              "Stage");
    EXPECT_NEAR(ear.Listen(0.45f).Level(), 0, 1e-4f);
    EXPECT_NEAR(ear.Sample().Level(), 0.75f, tolerance);
}

// The parameters are in decibels and add up: -20 and -6 make -26, a factor of about 0.05. After
// the scene load only -6 is left, which is about 0.5. Effects_Volume is among the listed
// properties below and SoundsVolume is not, which matches what was reset and what was kept.
TEST_F(AudioManagerTest, ASceneLoadUndoesAScenesMixingButNotThePlayersVolume) {
    Stage::AudioMixer& mixer = *effects.mixer;
    manager->PlaySoundGlobal(tone, effects, true);
    mixer.SetParameter("Effects_Volume", -20);
    mixer.SetParameter("SoundsVolume", -6);
    EXPECT_NEAR(ear.Sample().Level(), 0.05f, 0.005f);
    SceneController::instance()->AfterSceneLoad.Raise("Next");
    EXPECT_NEAR(ear.Sample().Level(), 0.5f, tolerance);

    const auto listed = Stage::Resources::Load<AudioMixersProperties>(AudioMixersProperties::resourcePath);
    EXPECT_THAT(listed->mixersNames.at(0).properties,
                ElementsAre("Music_Volume", "Ambience_Volume", "Effects_Volume", "Voices_Volume", "Master_Volume"));
}

// The scene sets up one entry in m_params, so -1 and 1 are both out of range, and no snapshot is
// called Cellar. Levels are compared as ratios to the first one, so the absolute loudness of the
// music does not matter.
TEST_F(AudioManagerTest, SnapshotTransitionsAreHeardAndUnknownOnesDoNothing) {
    auto& transitions = game.Find<SnapshotsTransitions>();
    manager->PlaySoundGlobal(tone, AudioManager::music(), true);
    const float before = ear.Sample().Level();
    transitions.TransitionTo(-1);
    transitions.TransitionTo(1);
    transitions.TransitionToOne("Cellar", 0);
    EXPECT_NEAR(ear.Sample().Level(), before, 0.005f);
    // Equal weights land halfway between the two snapshots. Indoors alone gives 0.71, about -3 dB,
    // and half of that, -1.5 dB, is a factor of about 0.84.
    transitions.TransitionTo(0);
    EXPECT_NEAR(ear.Sample().Level() / before, 0.84f, 0.02f);
    transitions.TransitionToOne("Indoors", 0.1f);
    EXPECT_NEAR(ear.Sample().Level() / before, 0.71f, 0.02f);

    transitions.showbanner();
    transitions.showBannerTop();
    transitions.showInter();
    EXPECT_THAT(Stage::Phone::Get().Desktop<Stage::DesktopPublisherSdk>().Calls(),
                ElementsAre("HideBanner()", "ShowBanner(0)", "HideBanner()", "ShowInterstitial()"));
}

// The listener ends two units above the player along the world's y axis. The hero is rolled by 90
// degrees, so an offset that turned with the player would end up beside it and fail here.
TEST_F(AudioManagerTest, TheListenerFollowsEachScenesPlayerAndSilencesOtherListeners) {
    game.Load(
        "[{name: Hero, tag: Player, position: [10, 0, 5], rotation: [0, 0, 90], components: [AudioListener: {}]}]",
        "Next");
    SceneController::instance()->AfterSceneLoad.Raise("Next");
    game.Step();
    EXPECT_THAT(game.Find("Ear").GetTransform().Position(), Testing::Near(Stage::Vec3(10, 2, 5)));
    EXPECT_FALSE(game.Find<Stage::AudioListener>("Hero").IsEnabled());
    EXPECT_TRUE(game.Find<Stage::AudioListener>("Ear").IsEnabled());
}

TEST_F(AudioManagerTest, EffectsOverflowOntoTheSecondSourceAndCanWait) {
    game.Load(R"(
        - {name: One, components: [AudioSource: {}]}
        - {name: Two, components: [AudioSource: {}]}
        - {name: FX, components: [FXManager: {source1: /One, source2: /Two}]})",
              "Effects");
    auto& fx = game.Find<FXManager>();
    // Drops what loading has logged, so that the check below sees only the message about the
    // overflow.
    game.TakeInfos();
    fx.PlayClip(tone, 0.25f, 1.5f);
    // The delayed sound does not occupy a source yet, so the first immediate one still gets
    // source1. The third finds both busy and goes to source2. PlayClip returns the member itself,
    // which is why addresses can be compared.
    for (const auto* expected : {&fx.source1, &fx.source2, &fx.source2}) EXPECT_EQ(&fx.PlayClip(tone, 0.5f), expected);
    EXPECT_THAT(game.TakeInfos(), ElementsAre("Erase sound, maybe need to add more sound sources."));
    // Three sounds of 0.5 make 1.5, so the third is mixed with the one already on source2 and does
    // not cut it off. By the second sample these have ended and only the delayed 0.25 is heard.
    EXPECT_NEAR(ear.Sample().Level(), 1.5f, tolerance);
    ear.Listen(1.3f);
    EXPECT_NEAR(ear.Sample().Level(), 0.25f, tolerance);
}

// The locked button is tapped first and must add nothing. Each sound takes its own source under
// the manager, so the clips of its children list what was played, in order.
TEST_F(AudioManagerTest, OnlyAnInteractableButtonSounds) {
    game.Load(R"(
        - name: Menu
          components: [Canvas: {}]
          children:
            - {name: Play, components: [UiImage: {}, Button: {}, MenuButtonsSounds: {}]}
            - name: Locked
              position: [200, 0, 0]
              components: [UiImage: {}, Button: {interactable: false}, MenuButtonsSounds: {}])",
              "Menu");
    game.Step();
    Testing::Hand hand(game);
    hand.Tap("Locked");
    hand.Tap("Play");
    std::vector<std::string> played;
    for (const auto& source : manager->GetComponentsInChildren<AudioSource>()) played.push_back(source->clip->Name());
    EXPECT_THAT(played, ElementsAre("Hover", "Select"));
}

}  // namespace
}  // namespace Wendrake
