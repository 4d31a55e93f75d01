#pragma once

#include "engine/machines/Action.h"

// Actions that find components for a machine's variables, and tell whether one was found.
namespace Wendrake::Loomwork::Actions {

// The search below an object that the next two share.
class ChildrenSearch : public Stage::RepeatableAction {
public:
    static void Describe(Stage::Type<ChildrenSearch>& type);

    Stage::Var<Stage::Ref<Stage::Object>> gameObject;  // the machine's own when unset
    std::string componentType = "Component";           // a class name, as scene files write it
    Stage::Var<Stage::Value> storeComponent;
    Stage::Var<bool> includeSelf = true;

protected:
    std::vector<Stage::Ref<Stage::Component>> Search() const;
};

// Stores the first match, or nothing.
class GetComponentInChildren : public ChildrenSearch {
    void Perform() override;
};

// Stores the list of all matches.
class GetComponentsInChildren : public ChildrenSearch {
    void Perform() override;
};

// Stores the first component of a class in the loaded scenes, or nothing.
class FindObjectOfType : public Stage::Action {
public:
    static void Describe(Stage::Type<FindObjectOfType>& type);

    std::string componentType;
    Stage::Var<Stage::Ref<Stage::Component>> store;

private:
    void OnEnter() override;
};

// Tells whether a variable holds nothing, or something that has been destroyed.
class FSMVariableIsNull : public Stage::RepeatableAction {
public:
    static void Describe(Stage::Type<FSMVariableIsNull>& type);

    Stage::Var<Stage::Value> variable;
    Stage::EventName isNull;
    Stage::EventName isNotNull;
    Stage::Var<bool> storeResult;

private:
    void Perform() override;
};

// Names the objects that a state is about, for its author: the loader checks that they exist. It finishes at once.
class GameObjectList : public Stage::Action {
public:
    static void Describe(Stage::Type<GameObjectList>& type);

    std::vector<Stage::Ref<Stage::Object>> list;

private:
    void OnEnter() override { Finish(); }
};

}  // namespace Wendrake::Loomwork::Actions
