#pragma once

#include "engine/machines/Action.h"

// The stock actions that write and test variables.
namespace Stage::Actions {

class SetVariable : public RepeatableAction {
public:
    static void Describe(Type<SetVariable>& type);

    Var<Value> variable;
    Var<Value> value;

private:
    void Perform() override { variable.Set(*value); }
};

class AddToVariable : public RepeatableAction {
public:
    static void Describe(Type<AddToVariable>& type);

    Var<float> variable;
    Var<float> amount = 1;

private:
    void Perform() override { variable.Set(*variable + *amount); }
};

// Sends `equal`; or else, for numbers, `less` or `greater` if that is given; or else `different`.
class CompareVariable : public RepeatableAction {
public:
    static void Describe(Type<CompareVariable>& type);

    Var<Value> variable;
    Var<Value> value;
    EventName equal;
    EventName different;
    EventName less;
    EventName greater;

private:
    void Perform() override { SendEvent(Verdict()); }
    const EventName& Verdict() const;
};

}  // namespace Stage::Actions
