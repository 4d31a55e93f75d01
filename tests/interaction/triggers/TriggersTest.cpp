/*
 * Walks a player figure through triggers described as scene text, and checks what they report and
 * what their events do to the scene. The scene has to be opened first, since triggers and objects
 * are looked up by path. The tests then move the figure, let the game run and compare logs or
 * object states for being inside and having left.
 */
#include "../player/Meadow.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/triggers/Triggers.h"
#include "world/camera/GameCamera.h"

namespace Wendrake {
namespace {

class TriggersTest : public Testing::Meadow {
protected:
    // Notes "+" for each entry and "-" for each exit.
    void Watch(std::string_view path) {
        BaseTrigger& trigger = game.Find<BaseTrigger>(path);
        // Makes an empty log even for a trigger that stays silent, so it still appears in the
        // comparison, as "". The listeners keep this reference, which holds because a std::map
        // does not move its entries when others are added.
        std::string& log = logs[std::string(path)];
        trigger.onTriggerEnter.Join(&trigger, [&log] { log += '+'; });
        trigger.onTriggerExit.Join(&trigger, [&log] { log += '-'; });
    }

    std::map<std::string, std::string> logs;
};

TEST_F(TriggersTest, EachKindReportsAWalkThereAndBackInItsOwnWay) {
    // Near is measured from x = 5: at x = 8 the player is 3 away, still under the exit distance of
    // 4, and at x = 0 it is 5 away and has left. Gate gives one sign per crossing, + going and -
    // returning, where Zone gives both.
    Open(R"(
        - {name: Zone, template: Story/Zone, position: [4, 0, 0]}
        - {name: Other tag, position: [4, 0, 0], components: [BoxCollider, Trigger]}
        - name: Gate
          position: [4, 0, 0]
          rotation: [0, 90, 0]
          components: [BoxCollider, Trigger: {collideTags: [Player], orientationTrigger: true}]
        - {name: Near, position: [5, 0, 0], components: [PlayerTrigger: {enterDistance: 1, exitDistance: 4}]})");
    for (const char* name : {"Zone", "Other tag", "Gate", "Near"}) Watch(name);
    using Logs = decltype(logs);
    WalkTo({8, 0, 0});
    EXPECT_EQ(logs, (Logs{{"Zone", "+-"}, {"Other tag", ""}, {"Gate", "+"}, {"Near", "+"}}));
    WalkTo({0, 0, 0});
    EXPECT_EQ(logs, (Logs{{"Zone", "+-+-"}, {"Other tag", ""}, {"Gate", "+-"}, {"Near", "+-"}}));
}

TEST_F(TriggersTest, EventsHoldWhileThePlayerStaysAndAreUndoneOnLeaving) {
    game.AddScene("Annexe", "[name: Annexe]");
    // In leads the state machine to Lit, which switches the lamp on. Out leads to Dark, and
    // undoOnExit switches the lamp off again as Lit is left.
    Open(R"(
        - {name: Roof, position: [9, 0, 2], components: [SpriteRenderer: Art/Common/bush]}
        - name: Lamp
          active: false
        - template: Story/Zone
          with: {size: [8, 4, 40]}
          position: [7, 0, 0]
          components:
            - StateMachine:
                on: {In: Lit, Out: Dark}
                states: {Dark: {}, Lit: {actions: [ActivateObject: {object: /Lamp, undoOnExit: true}]}}
            - Trigger:
                events:
                  - RoofTriggerEvent: {roof: /Roof}
                  - FSMTriggerEvent: {onTriggerEnterEvent: In, onTriggerExitEvent: Out}
                  - LoadSceneAdditiveTriggerEvent: {sceneToLoad: Annexe}
                  - GameCameraTriggerEvent: {mode: FollowPoint, target: /Roof}
                  - GameCameraSizeTriggerEvent: {targetSize: 4, overrideAttenuation: true, attenuation: 5})");
    const GameCamera& camera = game.Find<GameCamera>();
    const float size = camera.orthographicSize();
    // The second visit shows that leaving restored enough for the same events to work again.
    for (int visit = 0; visit < 2; ++visit) {
        WalkTo({5, 0, 0});
        game.Run(4);
        EXPECT_FALSE(game.Find("/Roof").IsActive());
        EXPECT_TRUE(game.Find("/Lamp").IsActive());
        EXPECT_TRUE(Stage::Scenes::Find("Annexe"));
        EXPECT_THAT(camera.GetRawTargetPosition(), Testing::Near(PositionOf("/Roof"), 0.05f));
        EXPECT_NEAR(camera.orthographicSize(), 4, 0.01f);

        WalkTo({0, 0, 0});
        game.Run(4);
        EXPECT_TRUE(game.Find("/Roof").IsActive());
        EXPECT_EQ(game.Find<Stage::SpriteRenderer>("/Roof").color.a, 1);
        EXPECT_FALSE(game.Find("/Lamp").IsActive());
        EXPECT_FALSE(Stage::Scenes::Find("Annexe"));
        EXPECT_EQ(camera.mode(), GameCamera::Mode::FollowPlayer);
        EXPECT_NEAR(camera.orthographicSize(), size, 0.01f);
        EXPECT_EQ(camera.sizeAttunation, 2);
    }
}

TEST_F(TriggersTest, AFallingStoneKnocksThePlayerDown) {
    // The hit sets Stoned on the figure, and the test recognises the effect by the state the
    // figure enters, within 3 seconds.
    Open(R"(
        - position: [0, 20, 0]
          components:
            [SphereCollider, RigidBody, SetTriggerOnCollision: {colliderTag: Player, triggerHash: !hash Stoned}])");
    EXPECT_TRUE(game.RunUntil([&] { return Figure().CurrentState().nameHash == Stage::NameHash("Stumble"); }, 3));
}

}  // namespace
}  // namespace Wendrake
