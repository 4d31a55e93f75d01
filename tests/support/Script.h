#pragma once

#include "engine/machines/StateMachine.h"
#include "support/Game.h"

namespace Testing {

// A state machine, on an object of its own, that runs some actions once. It ends in the state "Finished", or in "Yes"
// or "No" when an action sends the event of that name.
class Script {
public:
    // `actions` and `variables` are written as inside [] and {}. `objects` stand beside it in its scene.
    // The actions have been entered when this returns.
    Script(Game& game, std::string_view actions, std::string_view variables = "", std::string_view objects = "");

    std::string State() const { return std::string(m_machine->ActiveStateName()); }
    Stage::Value& Variable(const std::string& name) const { return m_machine->variables.at(name); }
    template <class T>
    T Get(const std::string& name) const {
        return Variable(name).As<T>().value();
    }

    void RunAgain() const { m_machine->SendEvent("Again"); }
    // Runs the game until it has left its first state, and answers how long that took; infinity after 20 s.
    float SecondsToEnd() const;

private:
    Game& m_game;
    Stage::Ref<Stage::StateMachine> m_machine;
};

}  // namespace Testing
