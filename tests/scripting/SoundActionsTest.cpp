/*
 * Runs sound actions and judges them by what can be heard. The fixture writes two test tones and
 * loads an object with the listener, the managers and two sources; scripts then play, fade and mix
 * those tones. Tests time a script to its end, sample the level and pitch of the output, or read
 * the mixer's parameters in decibels. Most sounds are looped where a test must hear them stop, so
 * that they can't run out by themselves.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/Ear.h"
#include "support/Script.h"
#include "world/audio/AreaMarker.h"

namespace {

using namespace Stage;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Script;

constexpr float frames = 0.04f;  // the slack on a time
constexpr float silent = 1e-3f;

struct SoundActions : testing::Test {
    SoundActions() {
        // The tones differ in length and pitch: short lasts 0.5 seconds and is heard at 400 Hz,
        // long lasts 2 seconds at 800.
        ear.WriteTone("short", 0.5f);
        ear.WriteTone("long", 2, 800);
        // Both sources sit on one object, so they get labels by which FXManager can tell them
        // apart.
        game.Load(R"(
          - name: Sound
            components:
              - AudioListener
              - AudioManager
              - AudioSource: {as: first}
              - AudioSource: {as: second}
              - FXManager: {source1: {source: .:first}, source2: {source: .:second}})");
    }

    float Decibels(std::string_view parameter) const {
        return Resources::Load<AudioMixer>("Default")->Parameter(parameter).value();
    }

    Testing::Game game;
    Testing::Ear ear{game};
};

TEST_F(SoundActions, WaitForWhatTheyPlayUnlessItIsDelayed) {
    // A delayed sound is not waited for, even when asked. Of several sounds the longest sets the
    // wait, so 2 seconds and not 0.5.
    const std::pair<std::string, float> cases[] = {
        {"PlayFX: short", 0},
        {"PlayFX: {clip: short, waitForEndOfSound: true}", 0.5f},
        {"PlayFXRandom: {clips: [long], waitForEndOfSound: true, delay: [0.1, 0.2]}", 0},
        {"PlaySounds: {clips: [long, short], outputGroups: [Effects, Voices], waitForEndOfSound: true}", 2},
        {"PlaySound: {clips: [short], outputGroup: Effects, is3D: true, soundPosition: ., waitForEndOfSound: true}",
         0.5f},
    };
    for (const auto& [action, seconds] : cases)
        EXPECT_NEAR(Script(game, action).SecondsToEnd(), seconds, frames) << action;
}

TEST_F(SoundActions, EveryClipPlaysOnceBeforeAnyRepeats) {
    const Script script(game, "PlaySound: {clips: [short, long], outputGroup: Effects, waitForEndOfSound: true}");
    // Two runs in a row must play both clips, 0.5 + 2 = 2.5 seconds in either order; a repeat
    // would give 1 or 4. Several rounds make a lucky order unlikely to pass.
    for (int round = 0; round < 4; ++round) {
        const float first = script.SecondsToEnd();
        script.RunAgain();
        EXPECT_NEAR(first + script.SecondsToEnd(), 2.5f, 2 * frames);
        script.RunAgain();
    }
}

TEST_F(SoundActions, AMissingClipOrGroupIsAnErrorAndTheActionStillFinishes) {
    for (const char* action :
         {"PlaySound: {waitForEndOfSound: true}", "PlaySound: {clips: []}", "PlaySound: {clips: [short]}",
          "PlayFXRandom", "PlaySounds: {clips: [short, long], outputGroups: [Effects]}"}) {
        EXPECT_EQ(Script(game, action).State(), "Finished") << action;
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("There is no"))) << action;
    }
    // The last case has a group for its first clip alone. Hearing 400 Hz shows that this clip
    // plays although the other one failed.
    EXPECT_NEAR(ear.Sample().Frequency(), 400, 15);
}

TEST_F(SoundActions, StoppingWaitsForTheFade) {
    // StopAllSound ends at once despite its fadeTime of 9, and the sound must be gone by then as
    // well.
    const std::pair<std::string, float> cases[] = {
        {"StopSound: {clip: long, fadeTime: 1}", 1},
        {"StopAllSoundsWithName: {clip: long, fadeTime: 0.5}", 0.5f},
        {"StopSound: long", 0},
        {"StopAllSound: {outputGroup: Effects, fadeTime: 9}", 0},
    };
    for (const auto& [action, seconds] : cases) {
        // Looped, so silence later on can only come from the stopping action.
        Script(game, "PlaySound: {clips: [long], outputGroup: Effects, loop: true, volume: 0.5}");
        EXPECT_NEAR(ear.Sample().Level(), 0.5f, 0.02f);
        // Watches from before the stop, so it must first stay Running and then notice the end.
        const Script watcher(game, "CheckSoundEnded: {clip: long, isTrue: Yes, everyFrame: true}");
        EXPECT_EQ(watcher.State(), "Running");

        EXPECT_NEAR(Script(game, action).SecondsToEnd(), seconds, frames) << action;
        EXPECT_NEAR(ear.Sample().Level(), 0, silent) << action;
        EXPECT_EQ(watcher.State(), "Yes");
    }
}

TEST_F(SoundActions, AScenesSoundCanBeWaitedForAndOutliveItsScene) {
    // waitTo is a share of the clip: 0.25 of 2 seconds is 0.5. The second action then frees the
    // radio from its scene, which is why the sound survives the unloading below.
    const Script script(
        game, "WaitForEndOfSound: {source: /Radio, waitTo: 0.25}, SetSoundToGlobal: /Radio", "",
        "{name: Radio, components: [AudioSource: {clip: long, outputGroup: Effects, playOnEnable: true}]}");
    EXPECT_NEAR(script.SecondsToEnd(), 0.5f, frames);
    Scenes::Unload(&game.Find("/Script").GetScene());
    EXPECT_NEAR(ear.Sample().Level(), 1, 0.02f);
}

TEST_F(SoundActions, AMixerMoveSwellsOneGroupWhileTheOthersRecede) {
    // Effects carries the 400 Hz tone and Voices the 800 Hz one, so the pitch tells which group is
    // left.
    Script(game, "PlaySounds: {clips: [short, long], outputGroups: [Effects, Voices], loop: true, volume: 0.1}");
    const Script move(game,
                      "SetMixerProperty: {mixer: Default, propertyName: Effects_Volume, value: 1.5, fadeTime: 2,"
                      " excludedOthers: [Music_Volume], finishEvent: Yes}");
    // The action ends 0.2 seconds after the fade time of 2.
    EXPECT_NEAR(move.SecondsToEnd(), 2.2f, frames);
    EXPECT_EQ(move.State(), "Yes");

    const Testing::Heard heard = ear.Sample();
    EXPECT_NEAR(heard.Frequency(), 400, 15);
    // Starting from 0.1, a gain of 10 dB multiplies the level by 10^(10/20), about 3.16.
    EXPECT_NEAR(heard.Level(), 0.316f, 0.02f);  // 10 dB up
    EXPECT_EQ(Decibels("Voices_Volume"), -80);
    EXPECT_GT(Decibels("Music_Volume"), -20);
    // Master is not named among the excluded, yet it must stay at 0; lowering it would take the
    // swelling group down too.
    EXPECT_EQ(Decibels("Master_Volume"), 0);
}

TEST_F(SoundActions, LevelsMapOntoDecibels) {
    // Half a unit below 1 takes off 40 dB, while two whole units above it add just 20.
    for (const auto& [level, decibels] : {std::pair{0.5f, -40.f}, {1.f, 0.f}, {3.f, 20.f}}) {
        const Script move(game, fmt::format("SetMixerProperty: {{mixer: Default, propertyName: Music_Volume, value: "
                                            "{}, fadeTime: 0, fadeOtherParam: false}}",
                                            level));
        EXPECT_EQ(move.State(), "Finished");
        EXPECT_FLOAT_EQ(Decibels("Music_Volume"), decibels);
    }
}

TEST_F(SoundActions, ASnapshotIsHeard) {
    Script(game, "PlaySound: {clips: [long], outputGroup: Ambience, loop: true}");
    // Measured before the change, so that the test compares two levels and needs no absolute
    // figure.
    const float outdoors = ear.Sample().Level();
    Script(game, "SnapshotSimpleTransition: {snapshotsTransitions: /Desk, snapshotName: Indoors, transitionTime: 0.2}",
           "", "{name: Desk, components: [SnapshotsTransitions: {m_mixer: Default}]}");
    // Longer than the 0.2 seconds of the transition, so the sample is taken after it has ended.
    ear.Listen(0.3f);
    EXPECT_LT(ear.Sample().Level(), outdoors * 0.6f);
}

TEST_F(SoundActions, AreasCanStartClosedAndOpenToTheirAuthoredSize) {
    game.Load(R"(
      - name: Shore
        components:
          - AreaMarker: {radius: 8}
          - StateMachine:
              states:
                Closed: {on: {Open: Opening}}
                Opening: {actions: [SetAudioAreasSizes: {markers: [.], useActualSize: true, time: 1}]})");
    // The machine is still in Closed and its sizing action has not run, yet the radius must
    // already be 0. The authored 8 therefore has to be kept somewhere for the opening.
    game.Step(2);
    EXPECT_EQ(game.Find<Wendrake::AreaMarker>().radius, 0);
    game.Find<StateMachine>("Shore").SendEvent("Open");
    // Just over the opening time of 1 second.
    game.Run(1.1f);
    EXPECT_FLOAT_EQ(game.Find<Wendrake::AreaMarker>().radius, 8);
}

TEST_F(SoundActions, TheGroundUnderfootSendsEvents) {
    // The box at x = 5 is on the Walkable layer; the one at x = 9 is plain ground.
    constexpr const char* ground =
        "{name: Walker, position: [0, 0.5, 0], components: [AreaListener: {mask: all}]},"
        " {layer: Walkable, position: [5, -0.5, 0], components: [BoxCollider]}, {position: [9, -0.5, 0], components: "
        "[BoxCollider]}";
    const Script script(game, "AreaEvent: {listener: /Walker, eventType: OnExitArea, area: Walkable, sendEvent: Yes}",
                        "", ground);
    // Starting off the area is no exit. The event is due after the walker has been on the box at 5
    // and left it.
    for (const auto& [x, state] : {std::pair{9.f, "Running"}, {5.f, "Running"}, {9.f, "Yes"}}) {
        game.Find("Walker").GetTransform().SetPosition({x, 0.5f, 0});
        game.Step(2);
        EXPECT_EQ(script.State(), state);
    }
}

}  // namespace
