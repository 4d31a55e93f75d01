#pragma once

#include <string>

#include "interaction/interactables/Condition.h"

namespace Wendrake {

class EmotionCollection;

// Both comparisons are strict.
enum class StateComparator { GreaterThan, LessThan };

// Holds while a global emotion is above, or below, a value. An emotion that does not exist is neither.
class EmotionCondition : public Condition {
public:
    using Comparator = StateComparator;

    static void Describe(Stage::Type<EmotionCondition>& type);

    void Init() override;
    bool Check(const Interactor& interactor) const override;
    std::string ToString() const override;

    std::string emotion;  // only for its label
    int hash = 0;
    Comparator comparator = Comparator::GreaterThan;
    int value = 0;

private:
    Stage::Ref<EmotionCollection> m_emotions;
};

// Holds while one of the acting character's own states is above, or below, a value. One that it lacks counts as -1.
class InteractorStateCondition : public Condition {
public:
    using Comparator = StateComparator;

    static void Describe(Stage::Type<InteractorStateCondition>& type);

    bool Check(const Interactor& interactor) const override;

    int hash = 0;
    Comparator comparator = Comparator::GreaterThan;
    int value = 0;
};

// Holds while a global tag of the story is set or, without `isActive`, while it is not.
class GlobalTagCondition : public Condition {
public:
    static void Describe(Stage::Type<GlobalTagCondition>& type);

    bool Check(const Interactor& interactor) const override;

    int tagHash = 0;
    bool isActive = true;
};

}  // namespace Wendrake
