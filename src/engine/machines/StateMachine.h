#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/machines/Action.h"

namespace Stage {

// A scene's course of events, as data: named states, each with a list of actions and with events that lead to others.
// It enters its first state when it starts, and again each time it is switched back on.
class StateMachine : public Component {
public:
    // A state's name as data gave it, and where, until all states are known and it can be checked.
    struct StateName {
        std::string name;
        std::string where;
    };
    using Transitions = std::map<std::string, StateName, std::less<>>;

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::vector<std::unique_ptr<Action>> actions;
        Transitions on;
    };
    // In written order. A template's state is overridden by name.
    struct States : std::vector<State> {};

    static void Describe(Type<StateMachine>& type);

    // An event that neither the active state nor the machine handles has no effect. One that arrives while the machine
    // is at work waits until the running step has returned.
    void SendEvent(std::string_view event);
    // Empty while it is not running.
    std::string_view ActiveStateName() const;

    std::map<std::string, Value, std::less<>> variables;
    std::map<std::string, Value, std::less<>> globals;  // made with these values, unless they exist already
    States states;
    std::optional<StateName> start;  // the first state when not given
    Transitions on;                  // from any state that does not handle the event itself

private:
    friend class Action;

    void OnAuthoringEdit() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Begin();
    void Deliver(std::string_view event);
    void MakeTransitions();
    State* TakeNextState();
    State* Destination(std::string_view event);
    State* FindState(std::string_view name);
    bool IsAboutToLeave();
    void RunActions(void (Action::*step)(), Action::Visit forThose);
    void Enter(State& state);
    void Leave();

    State* m_active = nullptr;
    std::deque<std::string> m_events;
    std::int64_t m_enteredInFrame = 0;
    std::int64_t m_haltedInFrame = -1;
    bool m_isPrepared = false;
    bool m_mustBegin = false;
    bool m_isAtWork = false;
    bool m_wasSentFinished = false;
};

}  // namespace Stage
