/*
 * Tests the scripts around an Animator: state behaviours, parameter setters, props, clips driven
 * along a path and clip events. Several tests write a controller whose Busy state carries the
 * behaviours, load the Doll that uses it, move it between states with Enter and read the outcome
 * from parameters, components or objects. WriteController replaces the file that the constructor
 * wrote, so it comes before LoadDoll. Simulated time passes in Step and Run, which lets a test
 * look just before and just after a delay.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "interaction/animation/AnimationController.h"
#include "interaction/animation/AnimationFloat.h"
#include "interaction/animation/AnimatorCallParameters.h"
#include "interaction/animation/PropsManager.h"
#include "interaction/animation/StateBehavior.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace testing;
using namespace Wendrake;
using Stage::Animator;
using Stage::Vec3;
using Testing::Near;

// Logs its callbacks in order, a bracket for entry and for exit and a dot for an update, so that
// whole stays read as one string.
struct Watcher : StateBehavior {
    void OnStateEnter() override { seen += '['; }
    void BehaviorUpdate() override { seen += '.'; }
    void OnStateExit() override { seen += ']'; }
    std::string seen;
};

struct AnimatorHelpers : Test {
    AnimatorHelpers() {
        game.Register<Watcher>();
        game.WriteContent("Templates/Cup.yaml", "{}");
        game.WriteContent("Templates/Fan.yaml", "{}");
        WriteController();
    }

    // It goes from "Idle" to "Busy" and back by `Play`.
    void WriteController(std::string_view busyBehaviours = "") {
        // Only Busy receives the behaviours. Its clip length of 100 keeps the normalized time
        // almost still over one frame, so a test that reads it sees the start that was drawn.
        game.WriteContent("Doll.yaml", fmt::format(R"(
          parameters: {{Speed: float, CycleOffset: float, Kind: int, Glad: bool, Jump: trigger}}
          states: {{Idle: {{}}, Busy: {{clip: {{length: 100}}, behaviours: [{}]}}}})",
                                                   busyBehaviours));
    }
    Animator& LoadDoll(std::string_view components = "") {
        game.Load(fmt::format(
            "[{{name: Doll, components: [Animator: {{controller: Doll}}, {}], children: [name: RightHand]}}]",
            components));
        return game.Find<Animator>();
    }
    void Enter(const char* state) {
        game.Find<Animator>().Play(state);
        game.Step();
    }
    std::vector<std::string> Held() {
        std::vector<std::string> names;
        // A hidden child keeps its place and reads as a dash, which tells a prop put away from one
        // destroyed.
        for (const Stage::Transform* prop : game.Find("RightHand").GetTransform().Children()) {
            names.push_back(prop->GetObject().IsActive() ? prop->Name() : "-");
        }
        return names;
    }

    Testing::Game game;
};

TEST_F(AnimatorHelpers, AScriptFollowsOneState) {
    LoadDoll("Watcher: {m_stateHash: !hash Base.Busy}");
    for (const char* state : {"Idle", "Busy", "Busy", "Idle", "Idle", "Busy"}) Enter(state);
    // Busy twice in a row adds a dot but no new bracket, Idle closes the stay, and the last Busy
    // opens a second one that is still open.
    EXPECT_EQ(game.Find<Watcher>().seen, "[..][.");
}

TEST_F(AnimatorHelpers, EachEntryDrawsAfresh) {
    WriteController("OffsetCycleOnStart, RandomiseIntParameter: {paraName: Kind, max: 2}, RandomizeStateStart: Busy");
    const Animator& doll = LoadDoll();
    std::set<int> kinds;
    std::set<float> speeds, offsets, starts;
    // Thirty entries make it very unlikely that one of the three kinds is missed, and thirty
    // distinct floats mean that no draw was kept from an earlier entry.
    for (int entry = 0; entry < 30; ++entry) {
        Enter("Busy");
        kinds.insert(doll.Int("Kind"));
        speeds.insert(doll.Float("Speed"));
        offsets.insert(doll.Float("CycleOffset"));
        starts.insert(doll.CurrentState().normalizedTime);
        Enter("Idle");
    }
    EXPECT_THAT(kinds, ElementsAre(0, 1, 2));
    EXPECT_THAT(speeds, AllOf(SizeIs(30), Each(FloatNear(1, 0.4f))));
    for (const auto& shares : {offsets, starts}) EXPECT_THAT(shares, AllOf(SizeIs(30), Each(FloatNear(0.5f, 0.5f))));
}

TEST_F(AnimatorHelpers, AParameterIsCalledOnceInEachStay) {
    // The first has no parameters and must do nothing. The second sets 7 at some time between 0.9
    // and about 2.1 seconds after entry.
    WriteController(R"(CallParameterRandom: {},
                       CallParameterRandom: {parameters: [{name: Kind, parameterType: Int, intValue: 7}]})");
    Animator& doll = LoadDoll();
    for (int stay = 0; stay < 2; ++stay) {
        Enter("Busy");
        game.Run(0.9f);
        EXPECT_EQ(doll.Int("Kind"), 0);
        game.Run(1.2f);
        EXPECT_EQ(doll.Int("Kind"), 7);
        // Once cleared, Kind must stay 0 for the rest of the stay. Leaving for Idle arms the call
        // again, as the second round shows.
        doll.SetInt("Kind", 0);
        game.Run(3);
        EXPECT_EQ(doll.Int("Kind"), 0);
        Enter("Idle");
    }
}

TEST_F(AnimatorHelpers, ATorchBringsOneSourceThatLoops) {
    WriteController("TorchSound: {audioClips: [Sounds/Effects/pop], volume: 0.5, mixerGroup: Effects}");
    const Animator& doll = LoadDoll();
    // The second entry into Busy has to reuse the source of the first, or there would be two.
    for (const char* state : {"Busy", "Idle", "Busy"}) Enter(state);
    game.Run(5);
    ASSERT_THAT(doll.GetComponents<Stage::AudioSource>(), SizeIs(1));
    const Stage::AudioSource& source = game.Find<Stage::AudioSource>();
    EXPECT_EQ(std::tuple(source.IsPlaying(), source.volume, source.maxDistance), std::tuple(true, 0.5f, 30.f));
}

TEST_F(AnimatorHelpers, APropComesAfterItsDelayAndIsKeptForLater) {
    WriteController(
        "EquipProp: {propPrefab: !template Cup, boneParent: RightHand, positionOffset: [1, 0, 0], delay: 0.5}");
    LoadDoll();
    // Idle follows after one frame, long before the 0.5 seconds are up, and leaving drops the
    // pending prop.
    for (const char* state : {"Busy", "Idle"}) Enter(state);
    game.Run(1);
    EXPECT_THAT(Held(), IsEmpty());
    Enter("Busy");
    game.Run(0.6f);
    EXPECT_THAT(game.Find("Cup").GetTransform().Position(), Near(Vec3(1, 0, 0)));

    PropsManager& props = game.Find<PropsManager>();
    const auto add = [&](const char* name, bool removeOthers, Stage::HumanBone bone = Stage::HumanBone::RightHand) {
        props.AddProp(Stage::LoadTemplate(name), bone, {}, {}, removeOthers);
        game.Run(1);
        return Held();
    };
    // Only others on the same bone are put away, so a Fan for the head leaves the Cup in the hand.
    EXPECT_THAT(add("Fan", true, Stage::HumanBone::Head), ElementsAre("Cup"));
    EXPECT_THAT(add("Fan", false), ElementsAre("Cup", "Fan"));
    // The Fan already in the hand is used again instead of a second one, and the Cup is hidden,
    // not destroyed, so the next call can bring it back in its old place.
    EXPECT_THAT(add("Fan", true), ElementsAre("-", "Fan"));
    EXPECT_THAT(add("Cup", true), ElementsAre("Cup", "-"));
    props.RemoveProp(Stage::HumanBone::RightHand);
    EXPECT_THAT(Held(), ElementsAre("-", "-"));
}

TEST_F(AnimatorHelpers, AuthoredParametersAreSetOnCreationAndWhenAskedOnEnabling) {
    Animator& doll =
        LoadDoll(R"(SetAnimatorParameters: {floatParameters: [{name: Speed, value: 2}], triggersParameters: [Jump]},
        SetAnimatorParameters: {intParameters: [{name: Kind, value: 3}], boolParameters: [{name: Glad, value: true}],
                                setParametersOnStart: false, setParametersOnEnable: true})");
    // The test makes no step before this, so the values must be there once the doll is loaded.
    // Jump is a trigger, read as a bool while it is still set.
    EXPECT_EQ(std::tuple(doll.Float("Speed"), doll.Bool("Jump"), doll.Bool("Glad")), std::tuple(2.f, true, true));
    doll.SetFloat("Speed", 0);
    doll.SetInt("Kind", 0);
    doll.GetObject().SetActive(false);
    doll.GetObject().SetActive(true);
    // Speed belongs to the first script, which does not act on enabling, so its 0 stays. The
    // second script sets Kind again.
    EXPECT_EQ(std::tuple(doll.Float("Speed"), doll.Int("Kind")), std::tuple(0.f, 3));
}

TEST_F(AnimatorHelpers, ACrowdIsCalledOneByOneWithinTheWindow) {
    game.Load(R"(
      - components:
          - AnimatorCallParameters: {animators: [A, B, C]}
          - StateMachine:
              states:
                Start: {actions: [Call: [{call: AnimatorCallParameters.SetBool, with: {triggerName: Glad, value: true, delay: [0.5, 1.5]}}]]}
        children: [{name: A, components: &doll [Animator: {controller: Doll}]}, {name: B, components: *doll}, {name: C, components: *doll}])");
    AnimatorCallParameters& caller = game.Find<AnimatorCallParameters>();
    std::set<int> frames;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        for (const auto& doll : caller.animators) {
            // Clearing Glad once it is seen counts a call at one frame only. At 60 frames a second
            // the window of 0.5 to 1.5 seconds is frames 30 to 90, with one to spare at either
            // end.
            if (doll->Bool("Glad")) frames.insert(frame);
            doll->SetBool("Glad", false);
        }
    }
    EXPECT_THAT(frames, AllOf(SizeIs(3), Each(AllOf(Ge(29), Le(91)))));

    caller.RemoveAnimator(0);
    caller.SetInt("Kind", 4, {});
    // Even with an empty delay the call waits for the next step. A, removed at index 0, does not
    // get it.
    EXPECT_EQ(game.Find<Animator>("B").Int("Kind"), 0);
    game.Step();
    EXPECT_EQ(std::tuple(game.Find<Animator>("A").Int("Kind"), game.Find<Animator>("B").Int("Kind")), std::tuple(0, 4));
}

TEST_F(AnimatorHelpers, ClipsFollowAnObjectAlongAPath) {
    game.Load(R"(
      - name: Walker
      - components:
          - BezierSpline: {m_points: [[0, 0, 0], [1, 0, 0], [9, 0, 0], [10, 0, 0]]}
          - PathAnimationController: {agent: /Walker, m_animations: [Quick, Slow], curve: {straight: [[0, 0], [1, 0.5]]}}
        children:
          - {name: Quick, components: [&rise {ClipPlayer: {clips: {Rise: {length: 1, curves: {.: {position.y: {linear: [0, 8]}}}}}}},
                                       LegacyAnimationLogic]}
          - {name: Slow, components: [*rise, LegacyAnimationLogic: {interpolate: true, interpolationSpeed: 0.125}]})");
    PathAnimationController& path = game.Find<PathAnimationController>();
    const auto height = [&](const char* name) { return game.Find(name).GetTransform().Position().y; };
    game.Find("Walker").GetTransform().SetPosition({5, 0, 3});
    game.Step();
    // The walker's x of 5 is the middle of the spline: (0 + 3 + 27 + 10) / 8 = 5. Progress goes
    // from 0 to 0.5 in this step, and the delta falls to 0 once the walker stands still.
    EXPECT_NEAR(path.deltaProgress(), 0.5f, 1e-3f);
    game.Run(1);
    EXPECT_EQ(path.deltaProgress(), 0);
    // The curve maps 0.5 to 0.25, and a quarter of the rise of 8 is 2. Slow follows at 0.125 a
    // second, so after one second it is at 1; with the path disabled it stays there instead of
    // reaching 2.
    EXPECT_NEAR(height("Quick"), 2, 0.01f);
    EXPECT_NEAR(height("Slow"), 1, 0.05f);

    path.SetEnabled(false);
    game.Run(1);
    EXPECT_NEAR(height("Slow"), 1, 0.05f);
}

TEST_F(AnimatorHelpers, ANumberWaitsOnlyWhenItStartsFromAnEnd) {
    AnimationFloat& number = *Stage::Object::Create("Number")->AddComponent<AnimationFloat>();
    number.Init({{"Duration", 2.f}, {"Delay", 1.f}});
    EXPECT_FALSE(number.IsEnabled());
    number.Play();
    game.Run(2);
    // One second goes to the delay and one to half of the duration of 2.
    EXPECT_NEAR(number.value(), 0.5f, 0.02f);
    number.Rewind();
    game.Run(0.5f);
    // Turning back midway skips the delay, so 0.5 seconds take off 0.25. Play from 0.25 then needs
    // 1.5 seconds, and the 1.6 below would be too short if the delay applied.
    EXPECT_NEAR(number.value(), 0.25f, 0.02f);
    number.Play();
    game.Run(1.6f);
    EXPECT_EQ(std::tuple(number.value(), number.IsEnabled()), std::tuple(1.f, false));
}

TEST_F(AnimatorHelpers, AClipsEventsReachOtherObjectsByName) {
    const Animator& doll = LoadDoll();
    game.Load(R"(
      - {template: Story/Ground}
      - {template: Story/Player}
      - {name: Mark, position: [6, 0, 0], rotation: [0, -90, 0]}
      - {name: Lid, components: [ClipPlayer: {playAutomatically: false, clips: {Lift: {length: 1, curves: {.: {position.y: 2}}}}}]}
      - name: Director
        components:
          - AnimationEvents
          - AnimationEventReceiver: {m_eventName: Cue, m_onEvent: {call: SetTag, with: Cued}}
          - AnimationEventReceiver: {m_eventName: cue, m_onEvent: {call: SetTag, with: Miscued}}
          - ClipPlayer:
              clips:
                Scene:
                  length: 1
                  events:
                    - {time: 0.1, call: ReceiveEvent, with: Cue}
                    - {time: 0.1, call: SetAnimatorTrigger, with: Doll/Jump}
                    - {time: 0.1, call: PlayAnimation, with: Nobody/Lift}
                    - {time: 0.2, call: PlayAnimation, with: Lid/Lift}
                    - {time: 0.2, call: PlayerWalkTo, with: Mark})",
              "Stage");
    game.Run(1.2f);
    // The failed event leaves one error and does not stop the later ones. Event names match by
    // case, so the receiver for cue stays silent.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("there is no object 'Nobody'")));
    EXPECT_EQ(game.Find("Director").Tag(), "Cued");
    EXPECT_TRUE(doll.Bool("Jump"));
    EXPECT_EQ(game.Find("Lid").GetTransform().Position().y, 2);

    const Stage::Transform& player = game.Find("Player").GetTransform();
    // One second after its event the player is still on the way to 6, so it walks there and does
    // not jump.
    EXPECT_THAT(player.Position().x, AllOf(Gt(1), Lt(2.1f)));
    game.Run(5);
    EXPECT_THAT(player.Position(), Near(Vec3(6, 0, 0), 0.3f));
    // Mark is turned by -90 degrees, so the player must end up facing as Mark does, not the way it
    // walked.
    EXPECT_THAT(player.Forward(), Near(-Stage::Axis::right, 0.2f));
}

}  // namespace
