#pragma once

#include "engine/machines/Action.h"

namespace Wendrake::Loomwork::Actions {

// Stores the smaller or the larger of two numbers.
class FloatGetMinOrMax : public Stage::Action {
public:
    enum class Condition { Min, Max };

    static void Describe(Stage::Type<FloatGetMinOrMax>& type);

    Condition condition = Condition::Max;
    Stage::Var<float> float1;
    Stage::Var<float> float2;
    Stage::Var<float> storeValue;

private:
    void OnEnter() override;
};

// Moves a variable from one value to another, a step a frame.
class FloatMove : public Stage::Action {
public:
    enum class MOVETYPE { Lerp, MoveToward };

    static void Describe(Stage::Type<FloatMove>& type);

    Stage::Var<float> fromValue = 0;
    Stage::Var<float> toValue = 1;
    Stage::Var<float> floatVariable;
    Stage::Var<float> speed = 1;
    MOVETYPE moveType = MOVETYPE::Lerp;
    Stage::EventName finishEvent;
    Stage::Var<bool> everyFrame;

private:
    void OnEnter() override;
    void OnFrame() override;

    float m_value = 0;
    float m_end = 0;
};

// Interpolates between two numbers or, with `inverse`, finds where a third lies between them.
class FloatLerp : public Stage::Action {
public:
    static void Describe(Stage::Type<FloatLerp>& type);

    Stage::Var<float> floatA;
    Stage::Var<float> floatB;
    Stage::Var<float> progress;
    Stage::Var<float> storeResult;
    bool inverse = false;
    bool deltaTime = false;  // multiplies `progress` by the frame's time
    bool everyFrames = false;

private:
    void OnEnter() override;
    void OnFrame() override;
};

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

// Carries a number from one range over to another.
class FloatRemap : public Stage::RepeatableAction {
public:
    static void Describe(Stage::Type<FloatRemap>& type);

    Stage::Var<float> floatVariable;
    Stage::Var<Stage::Vec2> from;
    Stage::Var<Stage::Vec2> to;
    Stage::Var<float> storeResult;
    bool clamp = false;

private:
    void Perform() override;
};

// Makes a variable a whole number.
class FloatRound : public Stage::Action {
public:
    enum class RoundType { Round, Ceil, Floor };

    static void Describe(Stage::Type<FloatRound>& type);

    RoundType roundType = RoundType::Round;
    Stage::Var<float> floatVariable;

private:
    void OnEnter() override;
};

}  // namespace Tamberlo::Loomwork::Actions
