#pragma once

#include "engine/core/Attachment.h"
#include "engine/machines/Var.h"

namespace Stage {

class StateMachine;

// The name of a state machine's event. An empty one is never sent.
using EventName = std::string;

// One thing that a state does. Its parameters are plain fields, `Var`s and `EventName`s, described like a component's.
// An exception that leaves one of its steps is logged and ends only that step.
class Action : public Attachment {
public:
    bool IsFinished() const { return m_visit == Visit::Finished; }

protected:
    // Once, when the machine starts.
    virtual void OnPrepare() {}
    // Each time its state becomes the active one.
    virtual void OnEnter() {}
    // In each later frame, until it finishes or its state is left.
    virtual void OnFrame() {}
    // When its state is left, or the machine is switched off, if it was entered.
    virtual void OnExit() {}

    // Done for this visit. Once all of a state's actions are, the machine is sent "FINISHED".
    void Finish() { FinishWith({}); }
    // To its own machine. During a step, the transition is made when the step returns.
    void SendEvent(std::string_view event) const;
    // Sends the event and finishes, as one move.
    void FinishWith(std::string_view event);
    // A callback that does so, for work that another component ends.
    Callback<> FinishLater(EventName event);

    StateMachine& Machine() const;
    // The object that holds the machine.
    Object& Owner() const;
    // The object that a parameter names or, when it is none, the owner.
    Object& OwnerOr(const Var<Ref<Object>>& parameter) const;
    // On the machine: it outlives this action's state.
    SequenceHandle StartSequence(Sequence sequence) const;

private:
    friend class StateMachine;

    enum class Visit { None, Working, Finished };

    Visit m_visit = Visit::None;
};

// An action that does its work on entering and then finishes, unless `everyFrame` has it repeat the work in each frame.
class RepeatableAction : public Action {
public:
    static void Describe(Type<RepeatableAction>& type);

    bool everyFrame = false;

protected:
    virtual void Perform() = 0;
    void OnEnter() override;

private:
    void OnFrame() override { Perform(); }
};

}  // namespace Stage
