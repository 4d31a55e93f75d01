/*
 * Drives animators and a clip player frame by frame from YAML controllers and checks what their
 * clips, layers, transitions, events and root motion do to a small scene. The fixture saves a
 * controller as content and then loads a scene whose animator names it; a test sets parameters,
 * steps the game and looks at the result. The gauge beside the animator is the shared record:
 * curves write its fields, while events and state behaviours leave notes in it. Expected values
 * follow from the number of frames times their length, and quarter-second frames keep many of them
 * exact.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Copy.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

// Something for clips to change and call.
class Gauge : public Component {
public:
    // Clips reach the gauge through these names, as in the curve "Gauge.level" or the event call
    // "Note". A field left out cannot be animated.
    static void Describe(Type<Gauge>& type) {
        type.Field("level", &Gauge::level)
            .Field("tint", &Gauge::tint)
            .Operation("Note", &Gauge::Note)
            .Operation("Vanish", &Gauge::Vanish);
    }
    void Note(const std::string& text) { notes.push_back(text); }
    // Takes away the animator too, since both sit on one object, while that animator is still
    // working through its events.
    void Vanish() { DestroyNow(&GetObject()); }
    // Counts notices of written fields, so a test can tell a value that is written again from one
    // that is left alone.
    void OnFieldsChanged() override { ++changes; }

    // This is the resting value: a state with no curve for the level brings it back to 1.
    float level = 1;
    Color tint{1, 1, 1};
    std::vector<std::string> notes;
    int changes = 0;
};

// Turns the order of state callbacks into a list of notes. It needs a Gauge on the animator's own
// object, because the result of GetComponent is used unchecked.
class Diarist : public AnimatorBehaviour {
public:
    static void Describe(Type<Diarist>& type) { type.Field("name", &Diarist::name).Field("replay", &Diarist::replay); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<Gauge>()->Note(fmt::format("enter {} {}", name, ++m_visits));
        // Seeks the state from inside its own enter call. This must neither enter it a second
        // time, which would note "enter b 2", nor cut short the fade that is under way.
        if (replay) animator.Play(state.nameHash, state.layer, 0.5f);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        animator.GetComponent<Gauge>()->Note(name);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        animator.GetComponent<Gauge>()->Note("exit " + name);
    }

    std::string name;
    bool replay = false;

private:
    // Counts entries per behaviour instance. If two animators shared one instance, the second
    // would note "enter a 2".
    int m_visits = 0;
};

class AnimatorTest : public testing::Test {
protected:
    // The types must be registered before any scene or controller that names them is loaded.
    AnimatorTest() { game.Register<Gauge, Diarist>(); }

    Animator& Load(std::string_view controller) {
        // The controller has to exist as content before the scene loads, because the scene refers
        // to it by name.
        game.WriteContent("Controller.yaml", controller);
        game.Load(
            "- {name: Thing, components: [{Gauge: {}}, {Animator: Controller}], children: [{name: Arm, children: "
            "[{name: Tip, position: [1, 2, 3]}]}]}");
        return game.Find<Animator>();
    }
    Gauge& TheGauge() { return game.Find<Gauge>(); }

    Testing::Game game;
};

// After four frames the clip is at 1 s of 2, so y is halfway from 0 to 8, the angle has reached 90
// and the stepped scale is still 2, as its next key is at 1.5.
TEST_F(AnimatorTest, CurvesMoveOnlyTheAxesAndFieldsThatTheyName) {
    Load(R"(
        states:
          Only:
            clip:
              length: 2
              curves:
                Tip: {position.y: {linear: [0, 8]}, angle: {0: 0, 1: 90}, scale: {step: {0: 2, 1.5: 3}}}
                Arm: {active: {0: true, 1.5: false}}
                .: {Gauge.tint: ["#000000", "#ff0000"], Gauge.enabled: [true, false]})");
    Transform& tip = game.Find("Tip").GetTransform();
    game.Step(1, 0.25f);
    // Written between frames to show that the y curve leaves x and z alone: 5 and 3 survive while
    // y is overwritten with 4.
    tip.SetLocalPosition({5, 0, 3});
    game.Step(3, 0.25f);
    EXPECT_THAT(tip.LocalPosition(), Near(Vec3(5, 4, 3)));
    EXPECT_THAT(tip.Right(), Near(Axis::up));
    EXPECT_THAT(tip.LocalScale(), Near(Vec3(2)));
    EXPECT_THAT(TheGauge().tint, Near(Color(0.5f, 0, 0)));
    EXPECT_TRUE(TheGauge().IsEnabled());

    game.Step(5, 0.25f);
    // The curve switches off Arm, not Tip. Tip counts as inactive because its parent is.
    EXPECT_FALSE(tip.GetObject().IsActive());
    EXPECT_FALSE(TheGauge().IsEnabled());
    const int changes = TheGauge().changes;
    game.Step(5);
    EXPECT_EQ(TheGauge().changes, changes) << "a value that holds still is not written again";
}

// The condition needs both the trigger and the number. Only when both hold is the trigger used up
// and the one-second fade begun.
TEST_F(AnimatorTest, ATransitionFadesAndCountsAsTheStateItLeaves) {
    Animator& animator = Load(R"(
        parameters: {Go: trigger, Kind: int}
        states:
          Low:
            tag: Calm
            transitions: {to: High, when: [Go, Kind == 16777217], over: 1}
          High:
            clip: {length: 2, curves: {.: {Gauge.level: 5}}}
            transitions: {to: Low, after: 1})");
    animator.SetTrigger("Go");
    // 16777216 is 2 to the 24th, and the next whole number has no exact float. Comparing as floats
    // would take the two for equal and start the transition here.
    animator.SetInt("Kind", 16777216);
    game.Step(3);
    EXPECT_TRUE(animator.Bool("Go")) << "a trigger waits for its transition";

    animator.SetInt("Kind", 16777217);
    game.Step(2, 0.25f);
    EXPECT_FALSE(animator.Bool("Go"));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentState().tagHash, NameHash("Calm"));
    // Half a second into the fade the level is halfway between the resting 1 and High's 5. The
    // state being left is still reported as the current one.
    EXPECT_FLOAT_EQ(TheGauge().level, 3);

    game.Step(2, 0.25f);
    EXPECT_EQ(animator.CurrentState().pathHash, NameHash("Base.High"));
    // High's clock runs during the fade: 1 s of its 2 s clip has passed when the fade ends.
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.5f);
    // High leaves at normalized time 1, which is four more frames away; the fifth lets Low take
    // over.
    game.Step(5, 0.25f);
    EXPECT_EQ(animator.CurrentState().nameHash, NameHash("Low"));
    EXPECT_FLOAT_EQ(TheGauge().level, 1) << "back at rest";
}

// Both upper layers wait for the same trigger and must take it in the same frame, so the first to
// use it may not hide it from the other.
TEST_F(AnimatorTest, LayersReplaceOrAddByWeightAndShareATrigger) {
    Animator& animator = Load(R"(
        parameters: {Go: trigger, Mood: float 0.25}
        layers:
          Base: {states: {A: {clip: {length: 1, curves: {.: {Gauge.level: 10}}}}}}
          Over:
            weight: 0.5
            states: {Off: {transitions: {to: On, when: Go}}, On: {clip: {length: 1, curves: {.: {Gauge.level: 20}}}}}
          Extra:
            additive: true
            any: {to: On, when: Go}
            states: {Off: {}, On: {blend: Mood, clips: {0: {}, 1: {length: 1, curves: {.: {Gauge.level: 4}}}}}})");
    game.Step();
    EXPECT_FLOAT_EQ(TheGauge().level, 10);
    animator.SetTrigger("Go");
    game.Step();
    // Over at half weight blends 10 towards 20, giving 15. Extra blends 0.25 of the way to 4 and
    // adds that 1, giving 16.
    EXPECT_FLOAT_EQ(TheGauge().level, 16);
    // The weight is held to 1: Over then gives 20 and Extra adds 1. Unclamped, 1.2 would give 23.
    animator.SetLayerWeight(animator.LayerIndex("Over"), 1.2f);
    game.Step();
    EXPECT_FLOAT_EQ(TheGauge().level, 21);
    // The three layers have indices 0 to 2.
    EXPECT_THROW(animator.CurrentState(3), std::out_of_range);
}

// A state played at a given time shows exactly that time in the same frame, without the frame's
// 0.25 s added: 1 s of 4 gives 2, each time.
TEST_F(AnimatorTest, PlayingAtATimeInEveryFrameHoldsAStateThere) {
    Animator& animator =
        Load("states: {Idle: {}, Grow: {clip: {length: 4, curves: {.: {Gauge.level: {linear: [0, 8]}}}}}}");
    for (int frame = 0; frame < 3; ++frame) {
        animator.PlayAtSeconds("Grow", 0, 1);
        game.Step(1, 0.25f);
        EXPECT_FLOAT_EQ(TheGauge().level, 2);
    }
    animator.speed = 2;
    game.Step(1, 0.25f);
    // With no new Play call time runs on, and at double speed one frame adds 0.5 s: 1.5 s of 4
    // gives 3.
    EXPECT_FLOAT_EQ(TheGauge().level, 3);

    // Switching the object off and on starts the controller over in its first state.
    animator.GetObject().SetActive(false);
    animator.GetObject().SetActive(true);
    game.Step();
    EXPECT_EQ(animator.CurrentState().nameHash, NameHash("Idle"));
}

TEST_F(AnimatorTest, EachAnimatorRunsItsOwnBehaviours) {
    Animator& animator = Load(R"(
        parameters: {Go: bool}
        any: {to: B, when: Go, over: 0.5}
        states:
          A: {behaviours: {Diarist: {name: a}}}
          B: {behaviours: {Diarist: {name: b, replay: true}}})");
    Gauge& gauge = TheGauge();
    // Copied before the first frame, so both animators start fresh, but only the original gets the
    // parameter.
    const Ref<Object> copy = Copy(animator.GetObject());
    game.Step(1, 0.25f);
    animator.SetBool("Go", true);
    game.Step(4, 0.25f);
    // A state gets no update in the frame that enters it. The second frame enters b and updates a;
    // the third updates both, completes the 0.5 s fade and so exits a. Go stays true, yet the
    // transition from any state does not enter B again.
    EXPECT_THAT(gauge.notes, ElementsAre("enter a 1", "enter b 1", "a", "a", "b", "exit a", "b", "b"));
    // Entering sought 0.5, and the three frames after that add 0.25 each.
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 1.25f);
    EXPECT_THAT(copy->GetComponent<Gauge>()->notes, ElementsAre("enter a 1", "a", "a", "a", "a"));
}

TEST_F(AnimatorTest, EventsComeOnceALoopAndMayDestroyTheirObject) {
    // Held as a Ref rather than a reference, because the object is destroyed below and the Ref
    // must then test false.
    const Ref<Animator> animator = &Load(R"(
        states:
          Loop:
            clip: {length: 1, loop: true, events: [{time: 0.5, call: Note, with: half}, {time: 0, call: Note, with: start}]}
          End:
            clip: {length: 1, events: [{time: 0, call: Vanish}, {time: 0, call: Note, with: late}]})");
    game.Step(8, 0.25f);
    // Events come in order of time, not in the order listed. Eight frames end exactly at 2 s, and
    // the start event due there belongs to the next frame.
    EXPECT_THAT(TheGauge().notes, ElementsAre("start", "half", "start", "half"));
    animator->Play("End");
    // Vanish and the note after it share time 0, so the object is gone with an event still to
    // come.
    game.Step(3);
    EXPECT_FALSE(animator);
}

// Collects the motion it is offered without applying it, so a test can see that the animator then
// leaves the transform alone.
class Driver : public Component, public RootMotionHandler {
public:
    void OnRootMotion(Animator& animator) override { offered += animator.DeltaPosition(); }
    Vec3 offered;
};

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAHandlerTakesIt) {
    Animator& animator = Load("states: {Go: {clip: {length: 0.5, loop: true, travel: [0, 0, 1]}}}");
    Transform& transform = animator.GetTransform();
    transform.SetEulerAngles({0, 90, 0});
    game.Step(60);
    EXPECT_THAT(transform.Position(), Near(Vec3(0)));

    animator.applyRootMotion = true;
    const Ref<Driver> driver = animator.GetObject().AddComponent<Driver>();
    game.Step(60);
    // Sixty frames are two loops of one unit forward. The object is turned by 90 degrees, so the
    // motion is offered in world space along x.
    EXPECT_THAT(driver->offered, Near(Vec3(2, 0, 0)));
    EXPECT_THAT(transform.Position(), Near(Vec3(0)));

    // A disabled handler no longer takes the motion, and the animator moves the object again.
    driver->SetEnabled(false);
    game.Step(60);
    EXPECT_THAT(transform.Position(), Near(Vec3(2, 0, 0)));
}

TEST_F(AnimatorTest, WhatIsMissingIsReportedOnceAndTheRestPlays) {
    Animator& animator =
        Load("states: {A: {clip: {length: 1, curves: {Wing: {angle: 1}, .: {Gauge.depth: 1, Gauge.level: 7}}}}}");
    game.Step(3);
    // Three frames were stepped, yet each missing target gives a single error and the level curve
    // beside them still plays.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("'Wing'"), HasSubstr("'depth'")));
    EXPECT_FLOAT_EQ(TheGauge().level, 7);
    animator.SetFloat("Sped", 1);
    EXPECT_EQ(animator.Float("Sped"), 0);
    // Setting and reading the same unknown name gives one warning between them.
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("'Sped'")));
}

TEST_F(AnimatorTest, MistakesInAControllerAreNamedWithTheirLine) {
    const std::pair<std::string_view, std::string_view> mistakes[] = {
        {"{states: {}}", "needs a state"},
        {"{states: {Idle: {transitions: {to: Idel, after: 1}}}}", "unknown state 'Idel'"},
        {"{states: {A: {transitions: {to: A, when: Go}}}}", "unknown parameter 'Go'"},
        {"{states: {A: {transitions: {to: A}}}}", "needs 'when' or 'after'"},
        {"{parameters: {Go: float}, any: {to: A, when: Go > fast}, states: {A: {}}}", "expected a number"},
        {"{states: {A: {clip: {length: 0}}}}", "above 0"},
        {"{states: {A: {clip: {length: 1, curves: {.: {angle: {2: 0}}}}}}}", "outside the clip"},
        {"{states: {A: {clip: {length: 1, curves: {.: {position: [0, 1]}}}}}}", "three numbers"},
        {"{states: {A: {clip: {length: 1, parameters: {Step: 1}}}}}", "unknown parameter 'Step'"},
        {"{states: {A: {}}}, startState: B", "no state 'B'"},
    };
    for (const auto& [controller, message] : mistakes) {
        // The last case closes the controller early, so its startState lands beside it as a field
        // of the Animator.
        const std::string scene = fmt::format("- components: [{{Animator: {{controller: {}}}}}]", controller);
        EXPECT_THAT([&] { game.Load(scene); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr(std::string(message)), testing::ContainsRegex(":[0-9]+: "))));
    }
}

TEST_F(AnimatorTest, AClipPlayerPlaysByNameOrIsDrivenByItsTime) {
    game.Load(R"(
        - components:
            - Gauge: {}
            - ClipPlayer:
                defaultClip: Rise
                clips:
                  Rise: {length: 1, curves: {.: {Gauge.level: {linear: [0, 4]}}}, events: [{time: 1, call: Note, with: top}]}
                  Hold: {length: 1, loop: true, curves: {.: {Gauge.level: 9}}})");
    ClipPlayer& player = game.Find<ClipPlayer>();
    game.Step(6, 0.25f);
    EXPECT_FLOAT_EQ(TheGauge().level, 4);
    EXPECT_FALSE(player.IsPlaying());
    // The event sits at the very end of a clip that does not loop and must still come, once,
    // though six frames run past it to 1.5 s.
    EXPECT_THAT(TheGauge().notes, ElementsAre("top"));

    // The repeated 1 matters: Hold has overwritten the level in between, so setting the same time
    // again must still write the value.
    for (const float time : {1.f, 1.f, 0.25f}) {
        player.Play("Hold");
        game.Step();
        EXPECT_FLOAT_EQ(TheGauge().level, 9);
        player.Play();
        // Speed 0 leaves the time to the caller. Even at normalized time 1 the clip neither
        // finishes nor stops.
        player.DefaultState() = {.speed = 0, .normalizedTime = time};
        game.Step(2);
        EXPECT_FLOAT_EQ(TheGauge().level, 4 * time);
        EXPECT_TRUE(player.IsPlaying());
    }
    EXPECT_THROW(player.Play("Fall"), std::runtime_error);
}

}  // namespace
