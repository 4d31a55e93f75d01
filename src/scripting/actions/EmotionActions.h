#pragma once

#include "engine/machines/Action.h"

namespace Wendrake {
class StateCollection;
}

// Actions on the global emotions and on a character's states. One that does not exist reads as -1 and is not written.
namespace Wendrake::Loomwork::Actions {

class GetEmotionValue : public Stage::Action {
public:
    static void Describe(Stage::Type<GetEmotionValue>& type);

    int hash = 0;
    Stage::Var<float> value;
    bool everyFrames = false;

private:
    void OnEnter() override;
    void OnFrame() override;
};

class SetEmotionValue : public Stage::Action {
public:
    enum class OperationType { Add, Remove, Set };

    static void Describe(Stage::Type<SetEmotionValue>& type);

    int hash = 0;
    Stage::Var<int> valueToAdd;
    Stage::Var<bool> clamp;
    Stage::Var<float> min;
    Stage::Var<float> max;
    OperationType operationType = OperationType::Add;
    bool everyFrames = false;

private:
    void OnEnter() override;
    void OnFrame() override;
    float Applied(float current) const;
};

// Adds to an emotion over time, and finishes when that is done. Leaving the state does not stop it.
class LaunchEmotionAnimation : public Stage::Action {
public:
    static void Describe(Stage::Type<LaunchEmotionAnimation>& type);

    Stage::Var<std::string> emotion;
    Stage::Var<int> valueToAdd;
    Stage::Var<float> duration;  // seconds
    Stage::EventName finishEvent;

private:
    void OnPrepare() override;
    void OnEnter() override;

    int m_emotionHash = 0;
};

// Works on the states nearest to its machine, unless others are given.
class StateCollectionAction : public Stage::Action {
public:
    static void Describe(Stage::Type<StateCollectionAction>& type);

    Stage::Ref<StateCollection> collection;

private:
    void OnAuthoringReset() override;
};

// Stores a state's value without its fraction.
class GetStateValue : public StateCollectionAction {
public:
    static void Describe(Stage::Type<GetStateValue>& type);

    std::string state;
    Stage::Var<int> storeStateValue;
    bool everyFrame = false;

private:
    void OnPrepare() override;
    void OnEnter() override;
    void OnFrame() override;

    int m_hash = 0;
};

// Adds to a state.
class SetStateValue : public StateCollectionAction {
public:
    static void Describe(Stage::Type<SetStateValue>& type);

    int hash = 0;
    Stage::Var<int> valueToAdd = 0;

private:
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions
