#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorBehaviour.h"
#include "engine/animation/AnimatorName.h"
#include "engine/maths/Vectors.h"

// State behaviours that keep figures with the same controller from moving in unison.
namespace Wendrake {

// Draws the parameters "CycleOffset" and "Speed".
class OffsetCycleOnStart : public Stage::AnimatorBehaviour {
public:
    void OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;
};

class RandomiseIntParameter : public Stage::AnimatorBehaviour {
public:
    static void Describe(Stage::Type<RandomiseIntParameter>& type);

    void OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;

    int min = 0;
    int max = 0;  // included
    std::string paraName;
};

// Cuts to a random moment of a state of the same layer, which may be its own.
class RandomizeStateStart : public Stage::AnimatorBehaviour {
public:
    static void Describe(Stage::Type<RandomizeStateStart>& type);

    void OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;

    std::string stateName;
    int hash = 0;  // follows the name, when there is one

private:
    void OnAuthoringEdit() override;
};

// Once in each stay in the state, after a random while, sets one of its parameters.
class CallParameterRandom : public Stage::AnimatorBehaviour {
public:
    struct Parameter {
        static void Describe(Stage::Type<Parameter>& type);

        void Launch(Stage::Animator& animator) const;

        std::string name;  // empty: this pick does nothing
        Stage::AnimatorParameterType parameterType = Stage::AnimatorParameterType::Trigger;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };

    static void Describe(Stage::Type<CallParameterRandom>& type);

    void OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;
    void OnStateUpdate(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;

    std::vector<Parameter> parameters;
    Stage::Vec2 timeRandom{1, 2};  // the shortest and the longest wait, in seconds

private:
    float m_timer = 0;
    bool m_triggered = false;
};

}  // namespace Wendrake
