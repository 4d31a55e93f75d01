/*
 * Runs actions of the story scripts from short YAML texts in a headless game and checks what they
 * leave behind in the global tags and counters, texts, camera and player. The fixture loads a page
 * scene with one player, and each `Script` then plays its actions in that running game. A test
 * reads the outcome from the script's state, which bears the name of the event that was sent or
 * "Finished", and from the game's own objects. What one script changes is still there for the
 * next, so the order within a test matters.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "narrative/presentation/FictionDelayer.h"
#include "narrative/presentation/TextDisplayer.h"
#include "support/Matchers.h"
#include "support/Script.h"
#include "world/camera/GameCamera.h"
#include "world/text/Language.h"
#include "world/text/TextUI.h"

namespace {

using namespace Stage;
using namespace Wendrake;
using RezazidEruraz::Engine::CharactersFictionDelayer;
using RezazidEruraz::Engine::FictionGlobalObjects;
using RezazidEruraz::Engine::TextDisplayer;
using Testing::Near;
using Testing::Script;

// A bare page with its traveller, who is also the global variable "Walker".
struct StoryActions : testing::Test {
    // The scene has to be added before it is loaded by name. The run of 1.5 seconds, 90 frames,
    // comes before the body of each test.
    StoryActions() {
        game.AddScene("6_Lake", R"(
          - {template: Story/Page, with: {scene: 6_Lake}}
          - template: Story/Camera
          - template: Story/Ground
          - {template: Story/Player, position: [0, 0, -3]}
          - components: [StateMachine: {globals: {Walker: {object: /Player}}}])");
        Scenes::Load("6_Lake");
        game.Run(1.5f);
    }

    GameCamera& Rig() { return game.Find<GameCamera>(); }
    Transform& Walker() { return game.Find("/Player").GetTransform(); }

    Testing::Game game;
};

TEST_F(StoryActions, TagsAndCountersAreSetTestedAndForgotten) {
    // Both events are named, so the state that the script ends in tells which way the test went.
    constexpr const char* ask = "GlobalTagExists: {tag: Met, trueEvent: Yes, falseEvent: No}";
    // `at` throws for a counter that is not there, which lets the test tell a forgotten counter
    // from one that is zero.
    const auto coins = [] { return FictionGlobalObjects::instance()->GetCounters().at(NameHash("Coins")); };
    // The counter starts from nothing: 0 + 12 = 12, then 12 / 4 = 3.
    Script(game,
           "ActivateGlobalTags: [Lit, Met], ActivateGlobalCounter: {counter: Coins, operatorToUse: +, value: 12},"
           " ActivateGlobalCounter: {counter: Coins, operatorToUse: ÷ by, value: 4}");
    EXPECT_EQ(Script(game, ask).State(), "Yes");
    // Without an operator the action still finishes, but it logs an error and leaves the 3 alone.
    // The error has to be taken here, or the game's destructor would fail the test.
    EXPECT_EQ(Script(game, "ActivateGlobalCounter: {counter: Coins, value: 9}").State(), "Finished");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no operator")));
    EXPECT_EQ(coins(), 3);

    Script(
        game,
        "ActivateGlobalTags: {tags: [Met], activate: false}, ActivateGlobalCounter: {counter: Coins, activate: false}");
    EXPECT_EQ(Script(game, ask).State(), "No");
    EXPECT_THROW(coins(), std::out_of_range);
    // "Lit" is still set at this point, as just "Met" was taken away above, so the reset has
    // something to clear. The state stays at "Running" because this action does not end it.
    EXPECT_EQ(Script(game, "ResetAllGlobalTags").State(), "Running");
    EXPECT_THAT(FictionGlobalObjects::instance()->GetTags(), testing::IsEmpty());
}

TEST_F(StoryActions, MessagesComeInTheChosenLanguage) {
    // A line of text is found by the hash of its message's ID, so the file has to hold the same
    // hash as "Hello" gives. The doubled braces are how fmt writes single ones.
    game.WriteContent("Text/6_Lake/6_Lake_1.json",
                      fmt::format(R"({{"lines":[{{"m_hash":{},"m_text":"Coucou"}}]}})", NameHash("Hello")));
    Script(game, "SetLanguage: French, DisplayMessage: {messageID: Hello, textColor: '#ff0000'}");
    game.Step(2);
    EXPECT_EQ(Language::index(), 1);
    EXPECT_EQ(game.Find<TextUI>().text->Content(), "Coucou");

    // Taken before the settings change, to compare with afterwards: y grows upwards, so the middle
    // lies higher than the bottom.
    const float atTheBottom = game.Find("Narration/Narrator").GetTransform().LocalPosition().y;
    Script(game,
           "ActivateWaitForClickDelayerMode, SetSpeedTextMultiplicator: 2, SetNarrationTextSettings: {_color: Black, "
           "_position: Middle}");
    EXPECT_TRUE(game.Find<CharactersFictionDelayer>().waitForClick);
    EXPECT_EQ(TextDisplayer::speedMultiplicator(), 2);
    EXPECT_GT(game.Find("Narration/Narrator").GetTransform().LocalPosition().y, atTheBottom);
}

TEST_F(StoryActions, ATextIsMeasuredForTheReferenceResolution) {
    // The action writes into the script's variables through `!var`, and the last text adds the
    // sign that it measures.
    const Script script(
        game, "GetUITextSize: {targetUIText: /Sign/Words, storeWidth: !var width, storeHeight: !var height}",
        "width: 0.0, height: 0.0",
        R"({name: Sign, components: [Canvas, CanvasScaler], children: [{name: Words, components: [RectTransform: stretch, Text: "Two\nlonger lines"]}]})");
    const Text& text = game.Find<Text>("/Sign/Words");
    // The second round doubles the screen to 2560 by 1440, yet the stored size must still be the
    // text's own preferred size and not twice that. The step lets the canvas follow the new screen
    // before the action measures again.
    for (const int scale : {1, 2}) {
        Screen::SetSize(1280 * scale, 720 * scale);
        game.Step();
        script.RunAgain();
        EXPECT_NEAR(script.Get<float>("width"), text.PreferredWidth(), 1);
        EXPECT_NEAR(script.Get<float>("height"), text.PreferredHeight(), 1);
    }
}

TEST_F(StoryActions, TheCamerasSmoothingIsSetOrEased) {
    Script(game,
           "SetGameCameraMode: {mode: Immobile, attenuationEffect: OverrideAttenuation, attenuation: 5, minValue: 1, "
           "maxValue: 3},"
           " SetGameCameraSizeMode: {sizeValue: 4, overrideAttenuation: true, sizeAttenuation: 5, minValue: 1, "
           "maxValue: 3}");
    // The same three numbers act differently. The movement takes the 5 as it is, though it lies
    // beyond the maximum of 3, while the size gets 11, which equals 1 + 5 * (3 - 1).
    EXPECT_EQ(Rig().attenuation, 5);
    EXPECT_EQ(Rig().sizeAttunation, 11);
    EXPECT_EQ(Rig().mode(), GameCamera::Mode::Immobile);
    EXPECT_EQ(Rig().targetOrthographicSize(), 4);

    // The allowed difference of 0.04 seconds is a little over two frames.
    EXPECT_NEAR(
        Script(game,
               "EaseCameraAttenuation: {cameraAttenuation: MoveAttenuation, attenuation: linear, time: 3, maxValue: 7}")
            .SecondsToEnd(),
        3, 0.04f);
    EXPECT_EQ(Rig().attenuation, 7);
    // With no time to ease over, the value is at its end at once. No attenuation is named here,
    // and it is the one of the size that changes.
    Script(game, "EaseCameraAttenuation: {attenuation: linear, time: 0, maxValue: 6}").SecondsToEnd();
    EXPECT_EQ(Rig().sizeAttunation, 6);
}

TEST_F(StoryActions, TheCameraGlidesToItsTargetAndStays) {
    float x = 0;
    for (const char* way : {"followExactly: true", "moveType: Curve, moveCurve: easeInOut",
                            "moveType: Lerp, lerpDamping: 0, timeToReachTarget: 0"}) {
        // The mark lies at 5, 10 and 15 in turn, so each way of moving has a new place to reach
        // and cannot pass by standing where the last one ended.
        x += 5;
        const Script move(game, fmt::format("CameraMoveTo: {{target: /Mark, {}}}", way), "",
                          fmt::format("{{name: Mark, position: [{}, 0, 0]}}", x));
        EXPECT_LT(move.SecondsToEnd(), 4) << way;
        game.Step();
        EXPECT_THAT(Rig().GetRawTargetPosition(), Near(Vec3(x, 0, 0), 0.5f)) << way;
        EXPECT_EQ(Rig().mode(), GameCamera::Mode::Immobile);
        // The move must not leave its helper object in the scene.
        EXPECT_FALSE(FindObject("Script_FSM-CameraMove_Target"));
    }
}

TEST_F(StoryActions, ThePlayerIsLockedTeleportedAndTurnedBack) {
    // `StopPlayer` without fields locks the player; with `CanMove: true`, as below, it frees them
    // again.
    Script(game, "StopPlayer, SetNavmeshMask: {navmeshAgent: !global Walker, mask: 1}");
    EXPECT_FALSE(PlayerController::currentPlayer()->canMove());
    EXPECT_EQ(Walker().GetComponent<NavAgent>()->areaMask, 1);

    Script(game, "StopPlayer: {CanMove: true}, TeleportActor: /Mark", "",
           "{name: Mark, position: [8, 2, -3], rotation: [0, 90, 0]}");
    game.Run(1);
    // The mark floats at a height of 2, but the player is expected on the ground at 0. Its turn of
    // 90 degrees about the y axis makes them face along +x.
    EXPECT_THAT(Walker().Position(), Near(Vec3(8, 0, -3), 0.2f));
    EXPECT_THAT(Walker().Forward(), Near(Axis::right));

    // The wolf stands at x = 9 and the player at 8, so two steps back from it lead to 8 - 2 = 6,
    // with the face turned towards -x.
    const Script back(
        game, "TurnBack: {characterMotor: !global Walker, target: /Wolf, backDistance: 2, disablePlayerDuring: true}",
        "", "{name: Wolf, position: [9, 0, -3]}");
    const auto controller = Walker().GetComponent<PlayerController>();
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_LT(back.SecondsToEnd(), 5);
    EXPECT_THAT(Walker().Position(), Near(Vec3(6, 0, -3), 0.4f));
    EXPECT_LT(Walker().Forward().x, -0.9f);

    // Another destination during the second walk takes the motor away from the action. It must
    // then end by itself and give the controller back, or the player would stay locked.
    back.RunAgain();
    Walker().GetComponent<CharacterMotor>()->SetDestination(Vec3(0));
    EXPECT_EQ(back.State(), "Finished");
    EXPECT_TRUE(controller->IsEnabled());
}

TEST_F(StoryActions, TheHeldItemIsTestedAndPanelsAreHidden) {
    // As a set of flags, -1 has every bit and 0 has none, so the same walker passes the first of
    // the two property tests and fails the second.
    const std::pair<std::string, std::string> cases[] = {
        {"CompareHeldItemState: {compareTo: Lit, isTrue: Yes, isFalse: No}", "Yes"},
        {"CompareHeldItemState: {compareTo: Broken, isTrue: Yes, isFalse: No}", "No"},
        {"InteractorPropertiesTest: {interactor: !global Walker, properties: -1, trueEvent: Yes, falseEvent: No}",
         "Yes"},
        {"InteractorPropertiesTest: {interactor: !global Walker, properties: 0, trueEvent: Yes, falseEvent: No}", "No"},
        {"HideAllInteractionPanels: {keepHidded: true, hideDialogus: true}, ShowAllInteractionPanels, "
         "ToggleInteractionsParticles: false",
         "Finished"},
    };
    for (const auto& [action, state] : cases) EXPECT_EQ(Script(game, action).State(), state) << action;
    // Nothing took the infos during the loop, so the line logged by the last case is still among
    // them.
    EXPECT_THAT(game.TakeInfos(), testing::Contains("Disable Particles"));
}

}  // namespace
