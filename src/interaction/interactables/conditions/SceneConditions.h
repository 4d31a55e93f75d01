#pragma once

#include <string>
#include <vector>

#include "interaction/interactables/Condition.h"

namespace Stage {
class Animator;
}

namespace Wendrake {

class ConditionCollection;

// Holds while a layer of an animator is in one of some states.
class AnimatorStateCondition : public Condition {
public:
    static void Describe(Stage::Type<AnimatorStateCondition>& type);

    bool Check(const Interactor& interactor) const override;
    std::string ToString() const override;

    Stage::Ref<Stage::Animator> animator;
    int layer = 0;
    std::vector<int> stateHashes;  // of their short names

private:
    void OnAuthoringReset() override;
};

// Compares how often an action has been taken with a number.
class ExecutionNumberCondition : public Condition {
public:
    // Any number beyond these reads as the last.
    enum class Symbol { Equal, Less, Greater, LessOrEqual, GreaterOrEqual };

    static void Describe(Stage::Type<ExecutionNumberCondition>& type);

    bool Check(const Interactor& interactor) const override;

    Stage::Ref<ConditionCollection> collection;
    int symbol = 0;  // a `Symbol`
    int value = 1;
};

// Holds while an object has at least so many children: a pile that is not yet used up, a place that is filled.
class HasChildrenCondition : public Condition {
public:
    static void Describe(Stage::Type<HasChildrenCondition>& type);

    bool Check(const Interactor& interactor) const override;
    std::string ToString() const override;

    Stage::Ref<Stage::Transform> target;
    int childrenNumberRequired = 1;
};

}  // namespace Wendrake
