#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "world/states/ProgressiveState.h"

namespace Wendrake {

// Owns a handful of states, found by the `NameHash` of their names, and runs their animations. A hash that no state
// has is no error: it reads as `missingValue`, compares false, and is not written.
class ProgressiveStateArray : public Stage::Component {
public:
    static constexpr float missingValue = -1;

    static void Describe(Stage::Type<ProgressiveStateArray>& type);

    // Null when there is none.
    ProgressiveState* GetState(int hash);

    float GetStateValue(int stateHash) const;
    bool IsStateGreaterThan(int stateHash, int value) const;
    bool IsStateLessThan(int stateHash, int value) const;

    template <class Owner, class Listener>
    void AddListener(int stateHash, Owner* owner, Listener listener) {
        if (ProgressiveState* state = GetState(stateHash)) state->onValueChanged.Join(owner, listener);
    }
    template <class Method>
    void RemoveListener(int stateHash, const Stage::Entity* owner, Method listener) {
        if (ProgressiveState* state = GetState(stateHash)) state->onValueChanged.Leave(owner, listener);
    }

    void UpdateStateValue(int stateHash, float valueToAdd);
    void SetStateValue(int stateHash, float value);
    void AnimateState(int stateHash, float valueToAdd, float duration, Stage::Callback<> callback = nullptr);
    // Every value to 0. Animations run on.
    void ResetAll();

    std::vector<ProgressiveState> states;

protected:
    ProgressiveStateArray() = default;

private:
    void OnFrame() override;
};

// The states of one character.
class StateCollection : public ProgressiveStateArray {};

// The global emotions, in the persistent scene. Every scene switch sets them back to 0.
class EmotionCollection : public ProgressiveStateArray {
public:
    // Empty when none is loaded.
    static Stage::Ref<EmotionCollection> instance();
};

}  // namespace Wendrake
