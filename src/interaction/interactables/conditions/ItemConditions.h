#pragma once

#include <string>

#include "interaction/interactables/Condition.h"

namespace Wendrake {

// Holds while the acting character carries an item that is in a given state.
class InteractorItemStateCondition : public Condition {
public:
    static void Describe(Stage::Type<InteractorItemStateCondition>& type);

    bool Check(const Interactor& interactor) const override;
    std::string ToString() const override { return state; }

    std::string state;  // only for its label
    int hash = 0;
};

// Holds while the acting character carries an item whose state has at least one of these flags.
class InteractorPropertiesCondition : public Condition {
public:
    static void Describe(Stage::Type<InteractorPropertiesCondition>& type);

    bool Check(const Interactor& interactor) const override;

    int properties = 0;
};

}  // namespace Wendrake
