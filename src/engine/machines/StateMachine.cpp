/*
 * Runs one active state at a time. Events wait in m_events, and MakeTransitions uses them up,
 * leaving the old state and entering the next until nothing leads further. m_isAtWork is set while
 * actions run, so an event sent from inside a step is only queued and acted on after the step.
 * Begin prepares the actions once and enters the start state; disabling leaves the active state,
 * and enabling again begins afresh.
 */
#include "engine/machines/StateMachine.h"

#include "engine/Stage.h"
#include "engine/machines/Globals.h"

namespace Stage {
namespace {

constexpr std::string_view finishedEvent = "FINISHED";
constexpr int maxTransitionsInARow = 1000;

}  // namespace

template <>
struct Codec<StateMachine::StateName> {
    static void Read(const Node& node, StateMachine::StateName& state, Reader&) { state = {node.Text(), node.Where()}; }
};

template <>
struct Codec<StateMachine::States> {
    using State = StateMachine::State;

    static void Read(const Node& node, StateMachine::States& states, Reader& reader) {
        for (const Node& entry : node.Entries()) {
            // A state that is already in the list is read over in place, and a new one goes to the
            // end. The order matters: without `start`, the first state is where the machine
            // begins.
            const auto inherited = std::ranges::find(states, entry.Key(), &State::name);
            reader.Read(entry, inherited != states.end() ? *inherited : states.emplace_back(State{entry.Key()}));
        }
    }
    static void Copy(const StateMachine::States& original, StateMachine::States& copy, const Links& links) {
        copy.clear();
        // The name is passed on here because State's Describe does not list it, so copying the
        // fields would lose it.
        for (const State& state : original) CopyValue(state, copy.emplace_back(State{state.name}), links);
    }
};

void StateMachine::State::Describe(Type<State>& type) {
    type.Field("actions", &State::actions).Field("on", &State::on);
}

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("variables", &StateMachine::variables)
        .Field("globals", &StateMachine::globals)
        .Field("states", &StateMachine::states)
        .Field("start", &StateMachine::start)
        .Field("on", &StateMachine::on)
        .Operation(
            "SendEvent", +[](StateMachine& machine, const std::string& event) { machine.SendEvent(event); });
}

// Checks that the start and every transition lead to a state that exists, and throws at the first
// that does not, with its place and a suggestion.
void StateMachine::OnAuthoringEdit() {
    std::vector<std::string_view> known;
    for (const State& state : states) known.emplace_back(state.name);
    const auto check = [&](const StateName& state) {
        if (FindState(state.name)) return;
        throw ContentError(
            fmt::format("{}: unknown state '{}'{}", state.where, state.name, SuggestionFor(state.name, known)));
    };

    if (start) check(*start);
    for (const auto& [event, destination] : on) check(destination);
    for (const State& state : states) {
        for (const auto& [event, destination] : state.on) check(destination);
    }
}

void StateMachine::OnCreate() {
    for (const auto& [name, value] : globals) {
        // The first machine to bring a global sets it. If `coins` began at 0 and now stands at 5,
        // a machine created later leaves it at 5.
        if (!Globals::Find(name)) Globals::Open(name) = value;
    }
}

void StateMachine::OnEnable() {
    // The first time, beginning is left to OnStart. Later, OnDisable has left the state, so the
    // machine starts over.
    if (m_isPrepared) Begin();
}

void StateMachine::OnStart() {
    // An event may have begun it already, through SendEvent.
    if (!m_isPrepared) Begin();
}

void StateMachine::OnFrame() {
    // OnEnter was this frame's step for a state that was just entered.
    if (!m_active || m_enteredInFrame == Time::FrameCount()) return;
    m_isAtWork = true;
    RunActions(&Action::OnFrame, Action::Visit::Working);
    m_isAtWork = false;
    MakeTransitions();
}

void StateMachine::OnDisable() {
    Leave();
    m_events.clear();
}

// From here on no callback that an action handed out reaches it.
void StateMachine::OnDestroy() {
    for (const State& state : states) {
        for (const auto& action : state.actions) action->Expire();
    }
}

void StateMachine::Begin() {
    m_mustBegin = !states.empty();
    // Set before any OnPrepare runs: an action that sends an event from there would otherwise make
    // SendEvent begin the machine again.
    if (!std::exchange(m_isPrepared, true)) {
        m_isAtWork = true;
        for (const State& state : states) {
            for (const auto& action : state.actions) Contain(*action, [&] { action->OnPrepare(); });
        }
        m_isAtWork = false;
    }
    MakeTransitions();
}

void StateMachine::SendEvent(std::string_view event) {
    // An event that comes before the machine's own start would otherwise be lost.
    if (IsRunning() && !m_isPrepared) Begin();
    Deliver(event);
}

std::string_view StateMachine::ActiveStateName() const {
    return m_active ? m_active->name : std::string_view();
}

void StateMachine::Deliver(std::string_view event) {
    // After a halt, events are dropped for the rest of the frame.
    if (!IsRunning() || m_haltedInFrame == Time::FrameCount()) return;
    if (!event.empty()) m_events.emplace_back(event);
    MakeTransitions();
}

void StateMachine::MakeTransitions() {
    // A call from within a step returns here; whoever set the flag makes the transitions
    // afterwards.
    if (std::exchange(m_isAtWork, true)) return;
    for (int count = 0; State* next = TakeNextState(); ++count) {
        // A thousand transitions are made in one go; the next one is given up.
        if (count == maxTransitionsInARow) {
            Log::Error(*this, "Stopped in state '{}': events keep coming without end", ActiveStateName());
            m_events.clear();
            // Without this, a state that finishes at once would start the same chain again in the
            // next frame. The machine now stays put until a new event moves it.
            m_wasSentFinished = true;
            m_haltedInFrame = Time::FrameCount();
            break;
        }
        Leave();
        // An action's OnExit may have switched the machine off.
        if (IsRunning()) Enter(*next);
    }
    m_isAtWork = false;
}

// Uses up waiting events until one leads somewhere.
StateMachine::State* StateMachine::TakeNextState() {
    if (!IsRunning()) return nullptr;
    // Comes before the events, since none of them can lead anywhere until a state is active.
    if (std::exchange(m_mustBegin, false)) return start ? FindState(start->name) : &states.front();
    while (!m_events.empty()) {
        State* destination = Destination(m_events.front());
        m_events.pop_front();
        if (destination) return destination;
    }
    // Reached only when no waiting event led anywhere, so those go before "FINISHED". A state
    // without actions counts as finished at once.
    if (!m_active || m_wasSentFinished || !std::ranges::all_of(m_active->actions, &Action::IsFinished)) return nullptr;
    // Once per visit, even if it leads nowhere.
    m_wasSentFinished = true;
    return Destination(finishedEvent);
}

StateMachine::State* StateMachine::Destination(std::string_view event) {
    if (!m_active) return nullptr;
    // The state's own transitions win over the machine's.
    for (const Transitions* transitions : {&m_active->on, &on}) {
        if (const auto found = transitions->find(event); found != transitions->end())
            return FindState(found->second.name);
    }
    return nullptr;
}

StateMachine::State* StateMachine::FindState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

// Only looks at the queue, without using it up. There is no active state when a step has switched
// the machine off.
bool StateMachine::IsAboutToLeave() {
    return !m_active || std::ranges::any_of(m_events, [this](const std::string& event) { return Destination(event); });
}

// Once the state is bound to be left, the actions further down its list are passed over.
void StateMachine::RunActions(void (Action::*step)(), Action::Visit forThose) {
    for (const auto& action : m_active->actions) {
        if (action->m_visit != forThose) continue;
        // Set before the step, because Finish takes effect only on a working action. An action
        // passed over on entering stays at None, and so gets neither OnFrame nor OnExit in this
        // visit.
        action->m_visit = Action::Visit::Working;
        Contain(*action, [&] { (*action.*step)(); });
        if (IsAboutToLeave()) return;
    }
}

void StateMachine::Enter(State& state) {
    m_active = &state;
    m_enteredInFrame = Time::FrameCount();
    m_wasSentFinished = false;
    RunActions(&Action::OnEnter, Action::Visit::None);
}

void StateMachine::Leave() {
    // Cleared first, so that an OnExit that disables the machine does not run the exits a second
    // time.
    const State* state = std::exchange(m_active, nullptr);
    if (!state) return;
    for (const auto& action : state->actions) {
        // Only actions that were entered get OnExit, finished ones included, and each is reset for
        // the next visit.
        if (std::exchange(action->m_visit, Action::Visit::None) != Action::Visit::None)
            Contain(*action, [&] { action->OnExit(); });
    }
}

}  // namespace Stage
