/*
 * Loads state machines from scene text into a Testing::Game, steps it and compares what comes out:
 * the active state, the warnings, the errors and the effects on other objects. Trace turns the
 * steps of an action's life into warnings, so their order can be checked as a list, and Gap is a
 * component that scene text can put questions to. Taking the messages also empties their log, so a
 * check sees what has come since the last one was made. Scene text is tied to the C++ types
 * through Describe, which is why the fixture registers both types before a scene is loaded.
 */
#include <gmock/gmock.h>

#include "engine/machines/Globals.h"
#include "engine/machines/StateMachine.h"
#include "support/Game.h"

namespace {

using namespace Stage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Logs each of its steps, and finishes after `frames` of them.
class Trace : public Action {
public:
    static void Describe(Type<Trace>& type) {
        // As the shorthand, `name` takes a bare value: "Trace: a" means the same as "Trace: {name:
        // a}".
        type.Field("name", &Trace::name).AsShorthand().Field("frames", &Trace::frames).Field("lamp", &Trace::lamp);
    }

    Callback<> Later() { return FinishLater("Done"); }

    Var<std::string> name;
    int frames = 0;
    Var<Ref<Transform>> lamp;

private:
    void OnPrepare() override { Log::Warning("prepare {}", *name); }
    void OnEnter() override {
        Log::Warning("enter {}", *name);
        // The count starts afresh on entry, so a state that is entered again runs its full number
        // of frames.
        m_framesLeft = frames;
        // With no frames to wait for, the action is finished before the first OnFrame, where the
        // countdown would step from 0 to -1 and miss its end.
        if (frames == 0) Finish();
    }
    void OnFrame() override {
        Log::Warning("frame {}", *name);
        if (--m_framesLeft == 0) Finish();
    }
    void OnExit() override { Log::Warning("exit {}", *name); }

    int m_framesLeft = 0;
};

// Answers questions about a gap.
class Gap : public Component {
public:
    static void Describe(Type<Gap>& type) {
        type.Field("open", &Gap::open).Operation("IsOpen", &Gap::IsOpen).Operation("Fits", &Gap::Fits);
    }

    bool IsOpen() const { return open; }
    bool Fits(int width) const {
        // An answer that throws is a case of its own; the Stuck state below asks with -1 to get
        // here.
        if (width < 0) throw std::invalid_argument("a width below zero");
        return open && width <= 2;
    }

    bool open = false;
};

struct StateMachines : testing::Test {
    StateMachines() { game.Register<Trace, Gap>(); }

    StateMachine& Machine(std::string_view path = "Director") { return game.Find<StateMachine>(path); }
    // The cast is to a reference, so an action of another type throws std::bad_cast instead of
    // giving null.
    Trace& FirstTrace(StateMachine& machine) { return dynamic_cast<Trace&>(*machine.states[0].actions[0]); }

    Testing::Game game;
};

TEST_F(StateMachines, ActionsGoThroughTheirWholeLife) {
    game.Load(R"(
      - name: Director
        components:
          - StateMachine:
              states:
                First: {actions: [Trace: a, Trace: {name: b, frames: 2}], on: {FINISHED: Second}}
                Second: {actions: [SendEvent: Skip, Trace: c], on: {Skip: Third}}
                Third: ~)");
    // The first step prepares the actions of all the states, c included, though its state has not
    // been entered, and then enters First.
    game.Step();
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("prepare a", "prepare b", "prepare c", "enter a", "enter b"));
    // a is finished on entry and gets no frames; b counts 2, 1, 0, and with both finished FINISHED
    // leads to Second. There SendEvent leaves the state before c has its turn, so c is neither
    // entered nor exited.
    game.Step(2);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("frame b", "frame b", "exit a", "exit b"));
    EXPECT_EQ(Machine().ActiveStateName(), "Third");

    Machine().SetEnabled(false);
    Machine().SendEvent("Skip");
    // Enabling starts over at the first state, at once and without a step, but does not prepare
    // the actions again.
    Machine().SetEnabled(true);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("enter a", "enter b"));
    // Destroying the object still lets the actions of the active state exit.
    DestroyNow(&game.Find("Director"));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("exit a", "exit b"));
}

TEST_F(StateMachines, EventsFollowTheStatesTransitionsThenTheGlobalOnes) {
    game.Load(R"(
      - name: Director
        components:
          - StateMachine:
              start: Open
              on: {Alarm: Locked}
              states:
                Locked: {on: {Alarm: Open}}
                Open: ~)");
    // Knock has no transition and changes nothing. The first Alarm finds none in Open and takes
    // the global one to Locked; the second finds Locked's own, which goes before the global one
    // and leads back to Open.
    for (const auto& [event, state] : {std::pair{"Knock", "Open"}, {"Alarm", "Locked"}, {"Alarm", "Open"}}) {
        Machine().SendEvent(event);
        EXPECT_EQ(Machine().ActiveStateName(), state);
    }
}

TEST_F(StateMachines, StockActionsRunASmallScene) {
    game.Load(R"(
      - name: Director
        components:
          - StateMachine:
              variables: {rings: 0, pause: 0.5}
              globals: {Curtain: false}
              states:
                Ringing:
                  actions:
                    - AddToVariable: !var rings
                    - CompareVariable: {variable: !var rings, value: 2, greater: Enough}
                    - ActivateObject: {object: /Bell, undoOnExit: true}
                    - Wait: !var pause
                  on: {FINISHED: Ringing, Enough: Show}
                Show:
                  actions:
                    - SetVariable: {variable: !global Curtain, value: true}
                    - SendEvent: {target: /Actor, event: Cue}
                    - Call: [{target: /Actor, call: Transform.SetPosition, with: [1, 2, 3]}]
      - {name: Bell, active: false}
      - name: Actor
        components: [StateMachine: {states: {Waiting: {on: {Cue: Playing}}, Playing: ~}}])");
    // Ringing is visited again after every wait of 0.5 s, adding 1 to rings. One second covers the
    // visits with 1 and 2, neither of them greater than 2, so the bell is still on.
    game.Run(1);
    EXPECT_TRUE(game.Find("Bell").IsActive());
    EXPECT_FALSE(Globals::Get<bool>("Curtain"));

    // The third visit makes rings 3, and Enough leaves for Show before ActivateObject has its
    // turn. The bell is off because the visit before undid its change on exit. Show's three
    // actions all run within this same step.
    game.Step();
    EXPECT_FALSE(game.Find("Bell").IsActive());
    EXPECT_TRUE(Globals::Get<bool>("Curtain"));
    EXPECT_EQ(Machine("Actor").ActiveStateName(), "Playing");
    EXPECT_EQ(game.Find("Actor").GetTransform().Position(), Vec3(1, 2, 3));
}

// As when the scene that holds it is started alone, with none of the name beside it.
TEST_F(StateMachines, SetActiveSceneWaitsQuietlyForItsScene) {
    // No scene called Hall is loaded yet, so the action has to keep waiting without logging
    // anything.
    game.Load("[{name: Beside, components: [StateMachine: {states: {Arrived: {actions: [SetActiveScene: Hall]}}}]}]",
              "Annexe");
    game.Step(3);
    EXPECT_EQ(Scenes::Active().Name(), "Annexe");
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());

    // The action began before this scene came, so one step is enough only if it goes on looking
    // for the name.
    game.Load("[name: Hall]", "Hall");
    game.Step();
    EXPECT_EQ(Scenes::Active().Name(), "Hall");
}

TEST_F(StateMachines, AnOperationsAnswerPicksTheEvent) {
    game.Load(R"(
      - {name: Gap, components: [Gap]}
      - name: Director
        components:
          - StateMachine:
              on: {Wide: Stuck, Narrow: Through}
              states:
                Waiting:
                  actions: [Ask: {question: {target: /Gap, call: Gap.IsOpen}, isTrue: Open, everyFrame: true}]
                  on: {Open: Measuring}
                Measuring:
                  actions:
                    - Ask: {question: {target: /Gap, call: Gap.Fits, with: 3}, isTrue: Narrow, isFalse: Wide}
                Stuck:
                  actions: [Ask: {question: {target: /Gap, call: Gap.Fits, with: -1}, isFalse: Refused}]
                  on: {Refused: Refused}
                Refused: ~
                Through: ~)");
    // While the gap is closed the answer is false, and with no isFalse event given the machine
    // stays where it is.
    game.Step(3);
    EXPECT_EQ(Machine().ActiveStateName(), "Waiting");
    game.Find<Gap>("Gap").open = true;
    // One step goes through the whole chain: Open leads to Measuring, a width of 3 is over 2 and
    // gives Wide, and the global transition leads to Stuck. The question there throws, which is
    // logged as an error and counts as false, so Refused follows.
    game.Step();
    EXPECT_EQ(Machine().ActiveStateName(), "Refused");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("a width below zero")));
}

TEST_F(StateMachines, ACopyHasVariablesOfItsOwn) {
    game.Load(R"(
      - name: Director
        components:
          - StateMachine:
              variables: {word: old, light: {object: Lamp}}
              states: {Only: {actions: [Trace: {name: !var word, lamp: !var light}, Trace]}}
        children: [name: Lamp])");
    StateMachine& copy = *Copy(game.Find("Director"))->GetComponent<StateMachine>();
    // The field is bound to the variable by !var, so setting it writes to the variable of the
    // machine it belongs to.
    FirstTrace(copy).name.Set("new");

    EXPECT_EQ(*FirstTrace(Machine()).name, "old");
    EXPECT_EQ(copy.variables["word"].As<std::string>(), "new");
    // A reference to a child must lead to the copied child, not to the Lamp under the first
    // Director.
    EXPECT_EQ(FirstTrace(copy).lamp->Parent().Get(), &copy.GetTransform());
    // A field that was given no value must still have none in the copy.
    EXPECT_TRUE(dynamic_cast<Trace&>(*copy.states[0].actions[1]).name.IsNone());
}

TEST_F(StateMachines, ACallbackFinishesOnlyItsOwnVisitAndDiesWithTheMachine) {
    game.Load(
        "[{name: Director, components: [StateMachine: {states: {A: {actions: [Trace: {frames: 99}], on: {Done: A, "
        "FINISHED: B}}, B: ~}}]}]");
    game.Step();
    const Callback<> later = FirstTrace(Machine()).Later();
    // The call sends Done, which enters A anew. Were the new visit finished as well, FINISHED
    // would lead on to B; its Trace still has 99 frames to go.
    later();
    EXPECT_EQ(Machine().ActiveStateName(), "A");

    DestroyNow(&Machine());
    // A callback kept longer than its machine turns false, so its holder can test it before
    // calling.
    EXPECT_FALSE(later);
}

TEST_F(StateMachines, EndlessEventsAreStoppedAndTheFrameGoesOn) {
    // Ping and Pong send Ball back and forth without end, and Spin's empty state finishes as soon
    // as it is entered and leads to itself.
    game.Load(R"(
      - name: Ping
        components: [StateMachine: {states: {Serve: {actions: [SendEvent: {target: /Pong, event: Ball}], on: {Ball: Serve}}}}]
      - name: Pong
        components:
          - StateMachine:
              on: {Ball: Return}
              states: {Ready: ~, Return: {actions: [SendEvent: {target: /Ping, event: Ball}]}}
      - name: Spin
        components: [StateMachine: {states: {Round: {on: {FINISHED: Round}}}}])");
    game.Step();
    // One error per loop: Spin gets its turn although the loop before it had to be broken off.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("'Serve'"), HasSubstr("'Round'")));
    // Later frames bring no new errors, so a broken loop does not fill the log.
    game.Step(3);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST_F(StateMachines, MistakesAreFoundWhenTheSceneIsRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"on: {Go: Idel}", "Bad:6: unknown state 'Idel'; did you mean 'Idle'?"},
        {"actions: [Wiat: 1]", "Bad:6: unknown Action type 'Wiat'; did you mean 'Wait'?"},
        {"actions: [Wait: !var nmae]", "Bad:6: unknown variable 'nmae'; did you mean 'name'?"},
        {"actions: [Wait: !var name]", "Bad:6: the variable 'name' holds another kind of value"},
        {"actions: [Ask: {question: {call: SetActive, with: true}}]",
         "Bad:6: 'SetActive' does not answer true or false"},
        {"actions: [Ask: {isTrue: Open}]", "Bad:6: 'question' is missing"},
    };
    for (const auto& [line, error] : cases) {
        Scenes::LoadFromText("Bad", R"(objects:
          - components:
              - StateMachine:
                  variables: {name: Ada}
                  states:
                    Idle: {)" + line + "}");
        // No step is taken: the mistake is reported by the loading itself, and just once.
        EXPECT_THAT(game.TakeErrors(), ElementsAre(error));
    }
}

}  // namespace
