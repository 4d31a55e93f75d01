#pragma once

#include "world/states/EmotionEvent.h"

namespace Wendrake {

class ProgressiveStateArray;
class StateCollection;

// From its start to its destruction, passes the value of one state to its items, in their order.
class StateWatcher : public Collection<EmotionEvent> {
public:
    static void Describe(Stage::Type<StateWatcher>& type);

    int hash = 0;  // of the state's name

protected:
    virtual ProgressiveStateArray& FindStates() const = 0;

private:
    void OnStart() override;
    void OnDestroy() override;

    Stage::Ref<ProgressiveStateArray> m_states;
};

// Binds its items to a global emotion.
class EmotionEventCollection : public StateWatcher {
    ProgressiveStateArray& FindStates() const override;
};

// Binds its items to a state of one character.
class StateEventCollection : public StateWatcher {
public:
    static void Describe(Stage::Type<StateEventCollection>& type);

    Stage::Ref<StateCollection> collection;

private:
    ProgressiveStateArray& FindStates() const override;
};

}  // namespace Wendrake
