/*
 * Float arithmetic for state machines: choosing, moving, interpolating, remapping and rounding,
 * with results written to machine variables. FloatMove is the only one that carries progress
 * between frames, in m_value and m_end. FloatLerp can repeat but works from its inputs afresh each
 * time, and FloatRemap leaves repeating to its base class.
 */
#include "scripting/actions/FloatActions.h"

#include "engine/Stage.h"
#include "toolkit/utilities/MathsExtentions.h"

namespace Wendrake::Loomwork::Actions {

void FloatGetMinOrMax::Describe(Stage::Type<FloatGetMinOrMax>& type) {
    type.Field("condition", &FloatGetMinOrMax::condition)
        .Field("float1", &FloatGetMinOrMax::float1)
        .Field("float2", &FloatGetMinOrMax::float2)
        .Field("storeValue", &FloatGetMinOrMax::storeValue);
}

void FloatGetMinOrMax::OnEnter() {
    storeValue.Set(condition == Condition::Min ? std::min(*float1, *float2) : std::max(*float1, *float2));
    Finish();
}

void FloatMove::Describe(Stage::Type<FloatMove>& type) {
    type.Field("fromValue", &FloatMove::fromValue)
        .Field("toValue", &FloatMove::toValue)
        .Field("floatVariable", &FloatMove::floatVariable)
        .Field("speed", &FloatMove::speed)
        .Field("moveType", &FloatMove::moveType)
        .Field("finishEvent", &FloatMove::finishEvent)
        .Field("everyFrame", &FloatMove::everyFrame);
}

void FloatMove::OnEnter() {
    // Both ends are read once, so changing these variables during the move does not redirect it.
    // The speed is read anew each frame.
    m_value = *fromValue;
    m_end = *toValue;
    // The first step is taken on entry. Without everyFrame it is also the last, wherever the value
    // has got to.
    OnFrame();
    if (!*everyFrame) Finish();
}

void FloatMove::OnFrame() {
    // For Lerp this is a share of the distance left, for MoveToward a fixed distance. From 0 to 1
    // with a step of 0.1, Lerp gives 0.1 and then 0.19, MoveToward 0.1 and then 0.2.
    const float step = Stage::Time::Delta() * *speed;
    const float next =
        moveType == MOVETYPE::Lerp ? Stage::Lerp(m_value, m_end, step) : Stage::MoveTowards(m_value, m_end, step);
    // An interpolation stalls a rounding error short of its end, and would never finish.
    const bool hasStalled = moveType == MOVETYPE::Lerp && step > 0 && next == m_value;
    m_value = hasStalled ? m_end : next;
    floatVariable.Set(m_value);
    // The exact comparison relies on the stalled case having assigned m_end itself.
    if (m_value == m_end) FinishWith(finishEvent);
}

void FloatLerp::Describe(Stage::Type<FloatLerp>& type) {
    type.Field("floatA", &FloatLerp::floatA)
        .Field("floatB", &FloatLerp::floatB)
        .Field("progress", &FloatLerp::progress)
        .Field("storeResult", &FloatLerp::storeResult)
        .Field("inverse", &FloatLerp::inverse)
        .Field("deltaTime", &FloatLerp::deltaTime)
        .Field("everyFrames", &FloatLerp::everyFrames);
}

void FloatLerp::OnEnter() {
    OnFrame();
    if (!everyFrames) Finish();
}

void FloatLerp::OnFrame() {
    // With inverse, progress is the number to be located, not a share. Between 10 and 20, a
    // progress of 0.25 gives 12.5, while inverse turns 12.5 into 0.25.
    const float amount = *progress * (deltaTime ? Stage::Time::Delta() : 1);
    storeResult.Set(inverse ? Stage::InverseLerp(*floatA, *floatB, amount) : Stage::Lerp(*floatA, *floatB, amount));
}

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

void FloatRemap::Describe(Stage::Type<FloatRemap>& type) {
    type.Base<RepeatableAction>()
        .Field("floatVariable", &FloatRemap::floatVariable)
        .Field("from", &FloatRemap::from)
        .Field("to", &FloatRemap::to)
        .Field("storeResult", &FloatRemap::storeResult)
        .Field("clamp", &FloatRemap::clamp);
}

void FloatRemap::Perform() {
    const Stage::Vec2 source = *from;
    const Stage::Vec2 target = *to;
    const float result = Wendrake::MathsExtentions::Remap(*floatVariable, source.x, source.y, target.x, target.y);
    // The target range may run downwards, so its bounds are sorted first. For a target of (10, 0)
    // the clamp runs from 0 to 10, and a result of -5 becomes 0.
    storeResult.Set(clamp ? Stage::Clamp(result, std::min(target.x, target.y), std::max(target.x, target.y)) : result);
}

void FloatRound::Describe(Stage::Type<FloatRound>& type) {
    type.Field("roundType", &FloatRound::roundType).Field("floatVariable", &FloatRound::floatVariable);
}

void FloatRound::OnEnter() {
    // The result replaces the input in the same variable. For -1.5, Ceil gives -1 and Floor gives
    // -2.
    switch (roundType) {
        case RoundType::Round: floatVariable.Set(Stage::Round(*floatVariable)); break;
        case RoundType::Ceil: floatVariable.Set(std::ceil(*floatVariable)); break;
        case RoundType::Floor: floatVariable.Set(std::floor(*floatVariable)); break;
    }
    Finish();
}

}  // namespace Tamberlo::Loomwork::Actions
