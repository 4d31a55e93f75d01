#pragma once

#include "engine/core/Question.h"
#include "engine/machines/Action.h"
#include "engine/machines/EventTarget.h"

// The stock actions that pace a scene and reach its objects.
namespace Stage::Actions {

// Lets time pass, then sends `finishEvent` and finishes.
class Wait : public Action {
public:
    static void Describe(Type<Wait>& type);

    Var<float> time = 1;  // seconds
    bool realTime = false;
    EventName finishEvent;

private:
    void OnEnter() override;
    void OnFrame() override;
    double Now() const;

    double m_end = 0;
};

// Stops game time for as long as its state lasts. It never finishes.
class StopTime : public Action {
    void OnEnter() override;
    void OnExit() override;

    float m_scaleBefore = 1;
};

// Stores a whole number among the preferences, which are kept from run to run.
class SetPreference : public Action {
public:
    static void Describe(Type<SetPreference>& type);

    Var<std::string> key;
    Var<int> value;

private:
    void OnEnter() override;
};

// Sends an event to other machines, or to its own.
class SendEvent : public Action {
public:
    static void Describe(Type<SendEvent>& type);

    Var<EventName> event;
    EventTarget target;

private:
    void OnEnter() override;
};

// Switches an object on or off.
class ActivateObject : public Action {
public:
    static void Describe(Type<ActivateObject>& type);

    Var<Ref<Object>> object;  // the machine's own when none
    Var<bool> activate = true;
    bool undoOnExit = false;

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<Object> m_switched;
    bool m_wasActive = false;
};

// Keeps a loaded scene the active one, which new objects join and a reload means, for as long as its state lasts: a
// scene loaded beside another may so leave the role to it. While no scene of that name is loaded it does nothing. It
// never finishes.
class SetActiveScene : public Action {
public:
    static void Describe(Type<SetActiveScene>& type);

    Var<std::string> scene;

private:
    void OnEnter() override;
    void OnFrame() override;
};

// Calls operations of objects and components, as a scene event does.
class Call : public Action {
public:
    static void Describe(Type<Call>& type);

    SceneEvent calls;
    SceneEvent onExit;

private:
    void OnEnter() override;
    void OnExit() override { onExit.Raise(); }
};

// Asks an operation that answers true or false, and sends `isTrue` or `isFalse` by its answer.
class Ask : public RepeatableAction {
public:
    static void Describe(Type<Ask>& type);

    Question question;
    EventName isTrue;
    EventName isFalse;

private:
    void Perform() override { SendEvent(question.Ask() ? isTrue : isFalse); }
};

}  // namespace Stage::Actions
