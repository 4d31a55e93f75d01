#pragma once

#include <memory>
#include <optional>

#include "engine/animation/AnimatorBehaviour.h"
#include "engine/animation/AnimatorName.h"
#include "engine/animation/PoseLayout.h"

namespace Stage {

// Which clips play when: layers of states, with transitions that parameters set off. Animators share it, and it
// never changes once read. Parameters and states refer to each other by their places in its lists.
struct AnimatorController {
    // An animator's value of each parameter. A bool or a trigger is 0 or 1; every int fits exactly.
    using Values = std::vector<double>;

    struct Parameter {
        std::string name;
        std::int32_t hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        double start = 0;
        std::optional<std::size_t> placeInPose;  // when clips drive it
    };

    // A fixed number, or the value of a parameter.
    struct Amount {
        float In(const Values& values) const { return parameter ? static_cast<float>(values[*parameter]) : fixed; }

        float fixed = 0;
        std::optional<std::size_t> parameter;
    };

    struct Condition {
        enum class Test { Less, Greater, Equal, Unequal };

        bool HoldsIn(const Values& values) const;

        std::size_t parameter = 0;
        Test test = Test::Unequal;
        double operand = 0;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::vector<std::size_t> triggers;  // those among the conditions: taking it uses them up
        std::optional<float> after;         // the progress that the state must have reached
        float duration = 0;                 // seconds
    };

    struct BlendedClip {
        float threshold = 0;
        PlacedClip placed;
    };

    struct State {
        std::int32_t nameHash = 0, pathHash = 0, tagHash = 0;
        std::vector<BlendedClip> clips;  // by rising threshold
        Amount blend;                    // picks among the clips
        // `blend` is a speed over the ground, and clips that travel play just as fast as covers it.
        bool isGait = false;
        Amount speed{1, {}};
        Amount offset;  // added to the progress at which the clips are shown
        bool randomStart = false;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<AnimatorBehaviour>> behaviours;
    };

    struct Layer {
        // By the hash of its name or of its path.
        std::optional<std::size_t> FindState(std::int32_t hash) const;

        std::string name;
        float weight = 1;
        bool additive = false;
        std::vector<State> states;  // it starts in the first
        std::vector<Transition> fromAnyState;
    };

    std::optional<std::size_t> FindParameter(std::int32_t hash) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    PoseLayout layout;
};

template <>
struct Codec<AnimatorController> {
    static void Read(const Node& node, AnimatorController& controller, Reader& reader);
};

}  // namespace Stage
