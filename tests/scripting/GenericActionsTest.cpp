/*
 * Runs scripted actions from short texts and checks what they leave behind. A Script takes the
 * actions, the variables they may use and further objects for the scene; the tests then read a
 * variable, an object or the state the script is in. Finished means that the actions ended without
 * sending an event, Running that they are still at work, and a name such as Yes that this event
 * was sent. Stored preferences get a test of their own that spans a restart.
 */
#include "engine/core/Preferences.h"
#include "engine/physics/Collider.h"
#include "support/Matchers.h"
#include "support/Script.h"

namespace {

using namespace Stage;
using Testing::Near;
using Testing::Script;

TEST(GenericActions, WorkOutNumbers) {
    // Remapping 3 from [0, 2] to [10, 0] goes one and a half times the way, 10 - 15 = -5, and
    // clamping stops it at 0. The two time-based cases fit a step of 1/60 second: 900 / 60 = 15
    // lies halfway from 10 to 20, and 6 / 60 = 0.1.
    const std::pair<std::string, float> cases[] = {
        {"FloatGetMinOrMax: {float1: 2, float2: 7, storeValue: !var x}", 7},
        {"FloatGetMinOrMax: {condition: Min, float1: !var x, float2: 7, storeValue: !var x}", 2.5f},
        {"FloatLerp: {floatA: 10, floatB: 20, progress: 0.25, storeResult: !var x}", 12.5f},
        {"FloatLerp: {floatA: 10, floatB: 20, progress: 900, inverse: true, deltaTime: true, storeResult: !var x}",
         0.5f},
        {"FloatRemap: {floatVariable: 3, from: [0, 2], to: [10, 0], storeResult: !var x}", -5},
        {"FloatRemap: {floatVariable: 3, from: [0, 2], to: [10, 0], clamp: true, storeResult: !var x}", 0},
        {"FloatRound: {floatVariable: !var x}", 2},
        {"FloatRound: {roundType: Ceil, floatVariable: !var x}", 3},
        {"FloatMove: {moveType: MoveToward, speed: 6, floatVariable: !var x}", 0.1f},
        {"GetDistanceVector: {posA: [1, 0, 0], posB: [4, 4, 0], stock: !var x}", 5},
    };
    Testing::Game game;
    for (const auto& [action, expected] : cases) {
        // Each case gets its own script with x back at 2.5, so no result leaks into the next one.
        const Script script(game, action, "x: 2.5");
        EXPECT_NEAR(script.Get<float>("x"), expected, 1e-5) << action;
        EXPECT_EQ(script.State(), "Finished") << action;
    }
}

TEST(GenericActions, FloatMoveEndsExactlyOnItsGoal) {
    Testing::Game game;
    const Script steady(
        game, "FloatMove: {moveType: MoveToward, floatVariable: !var x, everyFrame: true, finishEvent: Yes}", "x: 0.0");
    EXPECT_NEAR(steady.SecondsToEnd(), 1, 0.04);
    const Script easing(game, "FloatMove: {speed: 4, floatVariable: !var x, everyFrame: true, finishEvent: Yes}",
                        "x: 0.0");
    EXPECT_GT(easing.SecondsToEnd(), 2);
    for (const Script* script : {&steady, &easing}) {
        // Compared exactly: both kinds of move must set the goal itself at the end and not stop
        // just short of it.
        EXPECT_EQ(script->Get<float>("x"), 1);
        EXPECT_EQ(script->State(), "Yes");
    }
}

TEST(GenericActions, BranchOnWhatTheyFind) {
    // Ahead lies straight in front and Aside about 63 degrees off. A tolerance of 0 fails even
    // straight ahead, so the angle must be smaller than the tolerance, not equal to it. With
    // everyFrames a miss keeps the script watching instead of finishing.
    const std::pair<std::string, std::string> cases[] = {
        {"DoNothing", "Running"},
        {"EnableCollider: {enabled: true}", "Running"},
        {"GameObjectList: [/Ahead]", "Finished"},
        {"IsLookingAt: {target: /Ahead, tolerance: 10, sendEvent: Yes}", "Yes"},
        {"IsLookingAt: {target: /Ahead, tolerance: 0, sendEvent: Yes}", "Finished"},
        {"IsLookingAt: {target: /Aside, tolerance: 10, sendEvent: Yes, everyFrames: true}", "Running"},
        {"IsInCamera: {gameObject: /Ahead, trueEvent: Yes, falseEvent: No}", "Yes"},
        {"IsInCamera: {gameObject: /Aside, trueEvent: Yes, falseEvent: No}", "No"},
        {"IsInCamera: {gameObject: /Aside, tolerance: 0.2, trueEvent: Yes, falseEvent: No}", "Yes"},
        {"CheckDefineSymbol: {DefineSymbol: Mobile, sendEvent: Yes}", "Yes"},
        {"CheckDefineSymbol: {DefineSymbol: Linux, sendEvent: Yes}", "Finished"},
        {"FindObjectOfType: {componentType: Camera, store: !var it}, FSMVariableIsNull: {variable: !var it, isNotNull: "
         "Yes}",
         "Yes"},
        {"GetComponentInChildren: {componentType: StateMachine, includeSelf: false, storeComponent: !var it},"
         " FSMVariableIsNull: {variable: !var it, isNull: No}",
         "No"},
    };
    for (const auto& [actions, state] : cases) {
        // A new game for each case keeps the objects of earlier cases from being found.
        Testing::Game game;
        const Script script(game, actions, "it: {object: ~}",
                            "{tag: MainCamera, components: [Camera]}, {name: Ahead, position: [0, 0, 5]}, {name: "
                            "Aside, position: [10, 0, 5]}");
        EXPECT_EQ(script.State(), state) << actions;
    }
}

TEST(GenericActions, FindTheNearestAndFarthestAndMoveThere) {
    Testing::Game game;
    // The actions pass their results on through variables, so their order matters: posts is
    // filled, near and far are picked from it, and the last two act on those. Without includeSelf:
    // false, Posts itself at distance 0 would be the nearest.
    const Script script(
        game,
        "GetComponentsInChildren: {gameObject: /Posts, componentType: Transform, includeSelf: false, storeComponent: "
        "!var posts},"
        " CompareMultipleDistances: {gameObjectToCheck: ., array: !var posts, storeMinDistanceGameObject: !var near,"
        " storeMaxDistanceGameObject: !var far, storeMaxDistance: !var reach},"
        " EnableCollider: {collider: !var near, enabled: false},"
        " MoveTo: {targetPos: !var far, targetPosVec: [0, 0, 1], space: Local, copyRotation: true}",
        "posts: {list: []}, near: {object: ~}, far: {object: ~}, reach: 0.0",
        "{name: Posts, children: [{name: A, position: [2, 0, 0], components: [BoxCollider]}, {name: Tie, position: "
        "[-2, 0, 0]},"
        " {name: B, position: [0, 0, 9], rotation: [0, 90, 0]}]}");

    EXPECT_EQ(script.Get<float>("reach"), 9);
    // A and Tie are both 2 away; the first in the list wins.
    EXPECT_FALSE(game.Find<Collider>("A").IsEnabled());
    // B is turned 90 degrees, so its local forward is +x and the offset [0, 0, 1] adds 1 to x.
    EXPECT_THAT(game.Find("Script").GetTransform().Position(), Near(Vec3(1, 0, 9)));
    EXPECT_THAT(game.Find("Script").GetTransform().Forward(), Near(Axis::right));
}

TEST(GenericActions, NoticeAVectorThatChanges) {
    Testing::Game game;
    const Script watcher(game, "Vector3Changed: {vector3Variable: !global Spot, changedEvent: Yes}");
    // The first look at the variable must not count as a change.
    game.Step(5);
    EXPECT_EQ(watcher.State(), "Running");
    // A second script writes the global that the first one watches, then copies it to its own
    // variable, where the test can read it. The area is far from the origin, so spot's initial
    // zeros can't pass for a result.
    const Script mover(game,
                       "RandomVector3Area: {areaCenter: [10, 0, 0], areaRadius: 2, storeResult: !global Spot},"
                       " SetVariable: {variable: !var spot, value: !global Spot}",
                       "spot: [0, 0, 0]");
    EXPECT_EQ(watcher.State(), "Yes");
    EXPECT_THAT(mover.Get<Vec3>("spot"), Near(Vec3(10, 0, 0), 2));
}

TEST(GenericActions, SetAnAnimatorsTime) {
    Testing::Game game;
    Script(game, "SetAnimatorTime: {gameObject: /Lift, playbackTime: 1, everyFrame: true}", "",
           "{name: Lift, components: [Animator: {controller: {states: {Rise: {clip: {length: 4, curves: {.: "
           "{position.y: {linear: [0, 8]}}}}}}}}]}");
    // The clip climbs 8 in 4 seconds, so a time of 1 second gives 2. Had the action not held the
    // time each frame, the half second would have carried the lift to about 3.
    game.Run(0.5f);
    EXPECT_NEAR(game.Find("Lift").GetTransform().Position().y, 2, 1e-3);
}

TEST(GenericActions, StoredTransformsComeBackWithoutLossAndOnlyOnce) {
    Testing::Game game;
    // 0.1 and 16777216 would show digits lost in writing or reading.
    Script(game, "PlayerPrefStoreTransform: {keys: [Hat], variables: [/Hat]}", "",
           "{name: Hat, position: [0.1, -2, 16777216], scale: [1, 2, 0.3]}");
    EXPECT_EQ(Preferences::String("Hat"), "Tr°0.1;-2;16777216°0;0;0;1°1;2;0.3");
    // One value lacks the leading Tr, the other has it but breaks off within the rotation.
    Preferences::SetString("Foreign", "0,1;2");
    Preferences::SetString("Torn", "Tr°5;5;5°0;0");
    // Preferences outlast the restart while the scene does not, so the values must come from the
    // store.
    game.Restart();

    // Foreign and Torn aim at the same Hat, so applying even a part of them would spoil its
    // values. Missing has neither a stored value nor a variable and must pass silently.
    Script(game, "PlayerPrefRestoreTransform: {keys: [Hat, Foreign, Torn, Missing], variables: [/Hat, /Hat, /Hat]}", "",
           "name: Hat");
    EXPECT_EQ(game.Find("Hat").GetTransform().Position(), Vec3(0.1f, -2, 16777216));
    EXPECT_EQ(game.Find("Hat").GetTransform().LocalScale(), Vec3(1, 2, 0.3f));
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Key Foreign not in the good format"));
    // Keys are removed once read, the unusable ones included.
    for (const char* key : {"Hat", "Foreign", "Torn"}) EXPECT_FALSE(Preferences::Has(key));
}

}  // namespace
