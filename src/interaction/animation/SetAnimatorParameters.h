/*
 * Declares a component that holds lists of animator parameters, one list for each type. The
 * entries share a base with a name and its hash; value entries add what to set, while a trigger
 * needs nothing more. The hash has to be current before the values are applied.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Stage {
class Animator;
}

namespace Wendrake {

// Gives an animator's parameters their authored values: when it is created, when it is enabled, or on request.
class SetAnimatorParameters : public Stage::Component {
public:
    struct GenericParameter {
        static void Describe(Stage::Type<GenericParameter>& type);

        void UpdateNameHash();

        std::string name;
        // What SetValue passes to the animator. It does not follow the name by itself, so code
        // that changes the name must call UpdateNameHash.
        int nameHash = 0;
    };

    template <class Value>
    struct ValueParameter : GenericParameter {
        static void Describe(Stage::Type<ValueParameter>& type);

        // Defined only for float, int and bool, by specializations in the source file.
        void SetValue(Stage::Animator& animator) const;

        Value value{};
    };
    using FloatParameter = ValueParameter<float>;
    using IntParameter = ValueParameter<int>;
    using BoolParameter = ValueParameter<bool>;

    struct TriggerParameter : GenericParameter {
        void SetValue(Stage::Animator& animator) const;
    };

    static void Describe(Stage::Type<SetAnimatorParameters>& type);

    void SetParameters();

    // Must be set before SetParameters runs, which dereferences it.
    Stage::Ref<Stage::Animator> animator;
    std::vector<FloatParameter> floatParameters;
    std::vector<IntParameter> intParameters;
    std::vector<BoolParameter> boolParameters;
    std::vector<TriggerParameter> triggersParameters;
    bool setParametersOnStart = true;
    bool setParametersOnEnable = false;

private:
    void OnAuthoringReset() override;
    void OnAuthoringEdit() override;
    void OnCreate() override;
    void OnEnable() override;

    // A template whose body is in the source file, so it can only be used there.
    void ForEachParameter(const auto& visit);
};

}  // namespace Wendrake
