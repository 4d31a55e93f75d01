/*
 * Runs the script actions that change scenes, fade the screen and keep saves, achievements and
 * emotions, starting from the "Persistent" scene. A script may finish while the scene controller
 * is still busy with the switch it asked for, so tests call `FinishSwitch` before they look at the
 * active scene. Emotions, tags and saves live outside the scripts, and several tests rely on a
 * value that an earlier script has left.
 */
#include <gmock/gmock.h>

#include "narrative/driver/FictionGlobalObjects.h"
#include "support/Script.h"
#include "toolkit/utilities/PlaneFader.h"
#include "world/flow/SceneController.h"
#include "world/save/AchievementsDatabase.h"
#include "world/save/GameDataManager.h"
#include "world/states/StateCollections.h"

namespace {

using namespace Stage;
using namespace Wendrake;
using Helper::Utilities::PlaneFader;
using RezazidEruraz::Engine::FictionGlobalObjects;
using Testing::Script;

struct WorldActions : testing::Test {
    // Both scenes hold a single object, "Floor". They are added before anything is loaded, so that
    // the actions can load them by name.
    WorldActions() {
        for (const char* name : {"Attic", "6_Lake"}) game.AddScene(name, "[name: Floor]");
        Scenes::Load("Persistent");
        game.Step(3);
    }

    bool IsSwitching() const { return SceneController::instance()->IsBusy(); }
    void FinishSwitch() {
        // A failed assertion leaves just this helper, not the test that called it. `RunUntil`
        // gives up after its default of 10 seconds.
        ASSERT_TRUE(game.RunUntil([this] { return !IsSwitching(); }));
    }

    Testing::Game game;
};

TEST_F(WorldActions, FadesFinishWhenTheScreenIsBlackOrClear) {
    // The difference of 0.05 seconds allows for three frames.
    EXPECT_NEAR(Script(game, "BlackFadeIn: 0.5").SecondsToEnd(), 0.5f, 0.05f);
    EXPECT_EQ(PlaneFader::instance()->progress(), 1);
    const Script out(game, "BlackFadeOut: {duration: 0.25, finishEvent: Yes}");
    EXPECT_NEAR(out.SecondsToEnd(), 0.25f, 0.05f);
    EXPECT_EQ(out.State(), "Yes");
}

TEST_F(WorldActions, OnlyAStorySceneWaitsForThePublisher) {
    EXPECT_EQ(Script(game, "LoadScene: Attic").State(), "Finished");
    // The script is done, but the switch that it began is not.
    EXPECT_TRUE(IsSwitching());
    FinishSwitch();

    EXPECT_EQ(Script(game, "LoadScene: 6_Lake").State(), "Finished");
    EXPECT_THAT(game.TakeInfos(), testing::Contains("show inters"));
    // The switch to a story scene must still be waiting after 1.9 seconds and may begin by 2.1.
    // `FinishSwitch` returns at once if nothing has begun, so it is the check of the active scene
    // that proves the switch took place.
    game.Run(1.9f);
    EXPECT_FALSE(IsSwitching());
    game.Run(0.2f);
    FinishSwitch();
    EXPECT_EQ(Scenes::Active().Name(), "6_Lake");
}

TEST_F(WorldActions, AnAdditiveSceneComesAndGoes) {
    // There is no event for "false", so the watcher keeps running and asks again in every frame
    // until its variable holds an object of the active scene.
    const Script watcher(game, "IsInActiveScene: {target: !var floor, isTrue: Yes, everyFrame: true}",
                         "floor: {object: .}");
    Script(game, "LoadSceneAdditive: Attic");
    game.Step(2);
    EXPECT_EQ(watcher.State(), "Running");
    // The floor exists once the scene is loaded, which is why the variable is filled in now and
    // not when the watcher starts.
    watcher.Variable("floor") = Value::Of(FindObject("/Floor"));
    game.Step();
    EXPECT_EQ(watcher.State(), "Yes");

    Script(game, "LoadSceneAdditive: {sceneName: Attic, unload: true}");
    game.Step(2);
    EXPECT_FALSE(Scenes::Find("Attic"));
}

TEST_F(WorldActions, TheSaveIsSetContinuedAndErased) {
    constexpr const char* ask = "HasSavedGame: {isTrue: Yes, isFalse: No}";
    // The data folder is new, so there is no save to load yet.
    EXPECT_EQ(Script(game, "LoadLastSave: {Fail: No}").State(), "No");

    // The checkpoint is set by a machine inside the cellar, because the save has to name the scene
    // to return to.
    game.AddScene("Cellar", "[components: [StateMachine: {states: {Only: {actions: [SetCheckpointID: 3]}}}]]");
    Scenes::Load("Cellar", LoadMode::Additive);
    game.Step();
    EXPECT_EQ(GameDataManager::instance()->CurrentCheckpointID(), 3);
    EXPECT_EQ(Script(game, ask).State(), "Yes");
    // The cellar is gone before the save is loaded, so it can only be active at the end if the
    // save brought it back.
    Scenes::Unload(Scenes::Find("Cellar"));
    EXPECT_EQ(Script(game, "LoadLastSave: {Fail: No}").State(), "Finished");
    FinishSwitch();
    EXPECT_EQ(Scenes::Active().Name(), "Cellar");

    // Gives the erasing a tag to remove: it clears the story's globals along with the save.
    FictionGlobalObjects::instance()->AddTag(7);
    EXPECT_EQ(Script(game, std::string("EraseSave, ") + ask).State(), "No");
    EXPECT_FALSE(FictionGlobalObjects::instance()->ContainsTag(7));
}

TEST_F(WorldActions, AnUnknownAchievementAwardsNothing) {
    // Held by reference, so that it shows the change made by the script further down; a copy would
    // stay as it is.
    const auto& first = AchievementsDatabase::achievementsDatabase().allAchievements.at(0);
    game.TakeWarnings();
    Script(game, "SetAchievement: Nonsense");
    EXPECT_FALSE(first.validated);
    EXPECT_THAT(game.TakeWarnings(), testing::Contains("There is no achievement 'Nonsense'"));
    EXPECT_EQ(Script(game, "SetAchievement: " + first.name).State(), "Running");
    EXPECT_TRUE(first.validated);
}

TEST_F(WorldActions, EmotionsAreSetWithinTheirLimits) {
    // Each case goes on from the value that the last one left: 120 is cut to 100, 100 - 30 = 70,
    // 70 + 5 = 75, and 75 + 5 = 80 is cut to the given maximum of 50. Reordering them changes the
    // expected values.
    const std::pair<std::string, float> cases[] = {
        {"operationType: Set, valueToAdd: 120", 100},
        {"operationType: Remove, valueToAdd: 30", 70},
        {"valueToAdd: 5", 75},
        {"valueToAdd: 5, clamp: true, max: 50", 50},
    };
    for (const auto& [fields, expected] : cases) {
        const Script script(
            game,
            "SetEmotionValue: {hash: !hash Joy, " + fields + "}, GetEmotionValue: {hash: !hash Joy, value: !var joy}",
            "joy: 0.0");
        EXPECT_EQ(script.Get<float>("joy"), expected) << fields;
    }
}

TEST_F(WorldActions, AnEmotionAnimationReportsItsEndUnlessItsMachineIsGone) {
    constexpr const char* launch =
        "LaunchEmotionAnimation: {emotion: Joy, valueToAdd: 20, duration: 2, finishEvent: Yes}";
    const Script script(game, launch);
    EXPECT_NEAR(script.SecondsToEnd(), 2, 0.05f);
    EXPECT_EQ(script.State(), "Yes");

    // The second animation goes from 20 to 40. Its machine is destroyed on the way, yet the
    // emotion must arrive, without the finish event reaching a machine that no longer exists.
    script.RunAgain();
    DestroyNow(FindObject("/Script"));
    game.Run(3);
    EXPECT_NEAR(EmotionCollection::instance()->GetStateValue(NameHash("Joy")), 40, 0.01f);
}

// The collection sits on the parent and the machine on its child, so the actions have to look
// upwards for "Trust". The update adds to the value: 42 + 1.9 = 43.9, which the whole-number
// variable holds as 43. `everyFrame` is what makes the later change arrive there.
TEST_F(WorldActions, ACharactersStatesAreTheNearestOnes) {
    game.Load(R"(
      - name: Cat
        components: [StateCollection: {states: [Trust]}]
        children:
          - name: Mind
            components:
              - StateMachine:
                  variables: {trust: 0}
                  states:
                    Only:
                      actions:
                        - SetStateValue: {hash: !hash Trust, valueToAdd: 42}
                        - GetStateValue: {state: Trust, storeStateValue: !var trust, everyFrame: true})");
    game.Step();
    game.Find<StateCollection>("Cat").UpdateStateValue(NameHash("Trust"), 1.9f);
    game.Step();
    EXPECT_EQ(game.Find<StateMachine>("Mind").variables["trust"].As<int>(), 43);
}

}  // namespace
