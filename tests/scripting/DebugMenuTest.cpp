/*
 * Drives the debug menu in a real scene the way a player would, and tries the smaller developer
 * aids in scenes written as text. The fixture loads 4_Village and waits for it; TapCorners then
 * opens or closes the menu, Open picks a tab, and the press helpers work out where a drawn button
 * or row lies on the screen. A tab can be opened once the corners have been tapped. Results are
 * read from the engine's own state, such as the frame rate, the preferences or the loaded scene.
 */
#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "interaction/player/CharacterMotor.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "play/Player.h"
#include "scripting/debug/DebugReports.h"
#include "scripting/debug/EventSenders.h"
#include "scripting/debug/MenuDebug.h"
#include "support/Matchers.h"
#include "support/Picture.h"
#include "support/Script.h"
#include "world/save/GameDataManager.h"

namespace {

using namespace Stage;
using namespace Wendrake;
using testing::ElementsAre;
using testing::HasSubstr;
using enum MenuDebug::DEBUGMENU;

struct DebugMenu : testing::Test {
    DebugMenu() {
        Scenes::Load("4_Village");
        player.WaitForScene("4_Village");
    }

    void TapCorners(float pause = 0.2f) {
        // Screen y grows upwards, so the order is top left, bottom left, bottom right and top left
        // again.
        for (const Vec2& corner : {Vec2(0.02f, 0.98f), Vec2(0.02f, 0.02f), Vec2(0.98f, 0.02f), Vec2(0.02f, 0.98f)}) {
            // The pause comes before each tap, so the four taps span three pauses: 0.6 seconds by
            // default, 4.5 with a pause of 1.5.
            game.Run(pause);
            player.hand.Tap(corner * Screen::Size());
        }
        game.Step(3);
    }

    // `point` is measured from the drawing area's top left.
    void Press(Vec2 point, PointerButton button = PointerButton::Left) {
        // Turns a downward offset into upward screen coordinates. On a screen 1000 high, (300, 76)
        // becomes (320, 754), since 850 - 20 - 76 = 754.
        const Vec2 onScreen(20 + point.x, 0.85f * Screen::Size().y - 20 - point.y);
        using enum PointerInput::Action;
        // Queued one by one with steps between, so that the pointer is in place before the press,
        // and press and release fall in different frames.
        for (const PointerInput::Action action : {Move, Press, Release}) {
            Input::Queue(PointerInput{action, onScreen, mousePointer, button});
            game.Step(2);
        }
    }
    // They stand four in a row.
    void PressGridButton(int index) {
        // The integer division picks the row: index 5 is column 1 of row 1, which lies 0.34 of the
        // width and 0.17 of the height into the area.
        Press(Vec2(0.24f * (index % 4) + 0.1f, 0.12f * (index / 4) + 0.05f) * Screen::Size());
    }

    void Open(const std::string& tab) {
        player.Tap("/DebugMenu/Screen/Tabs/" + tab);
        game.Step(3);
        player.TakePicture(tab);
    }

    MenuDebug& Menu() { return game.Find<MenuDebug>(); }

    // Must stay declared before player, which is built from it and has to be destroyed first.
    Testing::Game game;
    Testing::Player player{game};
};

TEST_F(DebugMenu, OpensOnItsTapsInTimeAndKeepsTouchesFromThePlayer) {
    // The right corners tapped too slowly must not open the menu.
    TapCorners(1.5f);
    EXPECT_EQ(Menu().currentDebugMenu(), None);
    TapCorners();
    EXPECT_EQ(Menu().currentDebugMenu(), LevelSelection);

    Open("Game");
    game.Run(1);
    const Vec3 standing = player.Position();
    // Taps the scene beside the controls; with the menu open the player must stay where it stands.
    player.hand.Tap(Vec2(0.8f, 0.3f) * Screen::Size());
    game.Run(1);
    EXPECT_THAT(player.Position(), Testing::Near(standing, 0.05f));
    EXPECT_GT(Testing::Picture::Take().Count(Colors::red, 0.3f), 20);

    TapCorners();
    EXPECT_EQ(Menu().currentDebugMenu(), None);
    // An emptied combination must match nothing, rather than count as complete at once.
    Menu().combinaison.clear();
    TapCorners();
    EXPECT_EQ(Menu().currentDebugMenu(), None);
}

TEST_F(DebugMenu, TheLevelSelectStartsASceneAfresh) {
    const auto globals = RezazidEruraz::Engine::FictionGlobalObjects::instance();
    // The tag stands for progress made before the jump; it must be gone once the new scene has
    // started.
    globals->AddTag(7);
    TapCorners();
    Open("Levels");
    const std::vector<std::string>& scenes = Scenes::InBuild();
    // A scene at position 3 in the build list thus has button 2.
    PressGridButton(static_cast<int>(std::ranges::find(scenes, "6_Lake") - scenes.begin()) -
                    1);  // "Persistent" has none
    EXPECT_EQ(Menu().currentDebugMenu(), None);
    player.WaitForScene("6_Lake");
    EXPECT_FALSE(globals->ContainsTag(7));
}

TEST_F(DebugMenu, TheScreenFunctionsDoWhatTheySay) {
    // Button 0 comes first, then one for each resolution, then full screen. With 3 resolutions
    // that is button 4, and the frame rates follow on 5 to 8.
    const int fullScreenButton = 1 + static_cast<int>(Screen::Resolutions().size());
    const float ownSpeed = game.Find<CharacterMotor>("/Player").speedFactor;
    Preferences::SetInt("Language", 1);
    // Without a save to begin with, the check at the end would pass though nothing had been
    // deleted.
    ASSERT_TRUE(GameDataManager::instance()->HasSave());
    TapCorners();
    Open("Functions");

    PressGridButton(0);
    EXPECT_EQ(Testing::Script(game, "SceneDebugingActive: {eventTrue: Yes, eventFalse: No}").State(), "Yes");
    for (const auto& [button, rate] : {std::pair{1, -1}, {2, 60}, {3, 30}, {4, 10}}) {
        PressGridButton(fullScreenButton + button);
        EXPECT_EQ(Screen::TargetFrameRate(), rate);
    }
    PressGridButton(fullScreenButton + 5);
    EXPECT_TRUE(game.Find("/Console").IsActive());
    PressGridButton(fullScreenButton + 6);
    EXPECT_GT(game.Find<CharacterMotor>("/Player").speedFactor, ownSpeed);
    PressGridButton(fullScreenButton + 6);
    // Compared exactly: the second press must bring back the very same factor, with no rounding
    // left over.
    EXPECT_EQ(game.Find<CharacterMotor>("/Player").speedFactor, ownSpeed);
    PressGridButton(fullScreenButton + 7);
    EXPECT_FALSE(GameDataManager::instance()->HasSave());
    EXPECT_FALSE(Preferences::Has("Language"));
}

TEST_F(DebugMenu, TheTreeShowsLiveStatesAndOutlastsItsObjects) {
    game.Load(R"(
      - name: Cart
        position: [1.29, 0, -2]
        components: [StateMachine: {states: {Parked: {on: {Go: Rolling}}, Rolling: ~}}, NavAgent: {areaMask: 5}]
        children: [name: Wheel])");
    const SceneTree::SceneInfoObjectDisplay row(game.Find("Cart"));
    // The row was made before this event, so a label that says Rolling must have been read afresh.
    game.Find<StateMachine>("Cart").SendEvent("Go");
    // 1.29 is shown as 1.2, so positions are cut off and not rounded.
    EXPECT_EQ(row.Label(), "►Cart _ p(1.2, 0, -2) _ Compo : StateMachine//[State = (Rolling)]NavAgent[Mask = 5]");

    TapCorners();
    Open("Scenes");
    const Vec2 firstRow(300, 76);
    Press(firstRow);
    player.TakePicture("Unfolded");
    const Ref<Transform> firstChild = &Scenes::Loaded().front()->Roots().front()->Child(0);
    // Unfolding the first root puts its first child one row of 36 below it, and a right click
    // there switches the object off.
    Press(firstRow + Vec2(0, 36), PointerButton::Right);
    EXPECT_FALSE(firstChild->GetObject().IsActiveSelf());
    // The tree is still on show when the object goes, and the steps make it draw without it.
    DestroyNow(&game.Find("Cart"));
    game.Step(2);
    Open("Achievements");
    EXPECT_THAT(AchievementsReport(), HasSubstr("\nName : FirstLight\n        Description : "));
    // 2'999'999 bytes come out as 2 Mb, so sizes are cut down and not rounded up to 3.
    EXPECT_EQ(FormatSize(1'000'000) + ", " + FormatSize(2'999'999), "1000000 bytes, 2 Mb");
}

TEST(DeveloperAids, FindEverySenderOfEventsToAnObject) {
    Testing::Game game;
    // Sender is inactive and must be found all the same. The anchor &open lets one call be listed
    // several times.
    game.Load(R"(
      - {name: Gate, components: [StateMachine]}
      - name: Sender
        active: false
        components:
          - StateMachine:
              states:
                A: {actions: [SendEvent: {target: /Gate, event: Open}, SendEvent: Self]}
                B: {actions: [SendEvent: {target: /Gate:StateMachine, event: Open}]}
          - FictionEventListener: {onEventFired: [&open {target: /Gate, call: StateMachine.SendEvent, with: Open}, *open]}
          - Trigger: {onTriggerEnter: {target: /Gate, call: SetActive, with: true}, onTriggerExit: *open}
          - ReactionCollection: {items: [SendFsmEventReaction: {fsm: /Gate, eventName: Shut}]})");
    GameObjectWithEventExtention::Senders senders;
    GameObjectWithEventExtention::FindAllGOWERelatedToThisFSM(senders, game.Find("Gate"));

    std::vector<std::string> lines;
    for (const auto& [sender, event] : senders) lines.push_back(event);
    // Lines with a slash are headings. The event a state sends to Self is left out, as is the
    // trigger's SetActive call, which sends no event. Two equal calls in the listener are merged
    // into one line with their count.
    EXPECT_THAT(lines,
                ElementsAre("/By FSM", "Open from A", "Open from B", "/By Fiction Event Listener", "2 Unknown Event",
                            "/By Trigger", "1 Unknown Event on Exit", "/By Reaction Collection", "Shut"));
    // Entry 0 is a heading, so the first real sender is entry 1.
    EXPECT_EQ(senders[1].senderGameObject->Name(), "Sender");
}

TEST_F(DebugMenu, TheSpeedCheatHurriesThePlayerOnlyWhileItIsOn) {
    const CharacterMotor& motor = game.Find<CharacterMotor>("/Player");
    const float ownFactor = motor.speedFactor;
    Object& cheat = *game.Find<MenuDebug>().speedCheat;
    cheat.SetActive(true);
    game.Step(3);
    EXPECT_GT(motor.speedFactor, ownFactor);
    cheat.SetActive(false);
    // No step comes between, so switching the object off must itself restore the factor.
    EXPECT_EQ(motor.speedFactor, ownFactor);
}

TEST(DeveloperAids, DoTheirSmallJobs) {
    Testing::Game game;
    game.Load(R"(
      - {name: Scaffold, components: [KillOnAwakeInBuild, Commentaire: Take this down.]}
      - name: Show
        components:
          - StateMachine: {states: {Waiting: {on: {Activate: On}}, On: ~}}
          - carnavalDebug: {fSM: .}
          - Animator: {controller: {states: {Still: {behaviours: [DebugStateMachine: Standing still]}}}})");
    // Inactive objects are searched too, so the scaffold must be destroyed and not just hidden.
    EXPECT_FALSE(FindObject("Scaffold", Inactive::Include));
    // The key has to reach the state machine through carnavalDebug, as nothing else in the scene
    // sends Activate.
    Testing::Hand(game).TapKey(Key::Right);
    EXPECT_EQ(game.Find<StateMachine>().ActiveStateName(), "On");
    EXPECT_THAT(game.TakeInfos(), testing::Contains("Standing still"));
}

}  // namespace
