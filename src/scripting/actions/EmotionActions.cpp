/*
 * Reads and changes numeric states, either in the global EmotionCollection or in a StateCollection
 * chosen per action. States are addressed by hash: some actions are given the hash, others work it
 * out from a name in OnPrepare, which must therefore run before OnEnter. The reading actions and
 * SetEmotionValue do their work in OnFrame, which OnEnter calls once, so a single run and a
 * repeated one share the same code.
 */
#include "scripting/actions/EmotionActions.h"

#include "engine/Stage.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/StateCollections.h"

namespace Wendrake::Loomwork::Actions {

void GetEmotionValue::Describe(Stage::Type<GetEmotionValue>& type) {
    type.Field("hash", &GetEmotionValue::hash)
        .Field("value", &GetEmotionValue::value)
        .Field("everyFrames", &GetEmotionValue::everyFrames);
}

void GetEmotionValue::OnEnter() {
    // The first read happens on entry, so the value is already stored when a single run finishes.
    OnFrame();
    if (!everyFrames) Finish();
}

void GetEmotionValue::OnFrame() {
    value.Set(EmotionCollection::instance()->GetStateValue(hash));
}

void SetEmotionValue::Describe(Stage::Type<SetEmotionValue>& type) {
    type.Field("hash", &SetEmotionValue::hash)
        .Field("valueToAdd", &SetEmotionValue::valueToAdd)
        .Field("clamp", &SetEmotionValue::clamp)
        .Field("min", &SetEmotionValue::min)
        .Field("max", &SetEmotionValue::max)
        .Field("operationType", &SetEmotionValue::operationType)
        .Field("everyFrames", &SetEmotionValue::everyFrames);
}

// With everyFrames the operation is repeated each frame and is not scaled by time. Adding 2 raises
// the emotion by 2 per frame, not per second.
void SetEmotionValue::OnEnter() {
    OnFrame();
    if (!everyFrames) Finish();
}

void SetEmotionValue::OnFrame() {
    EmotionCollection& emotions = *EmotionCollection::instance();
    const float result = Applied(emotions.GetStateValue(hash));
    // The limits apply to the result, not to the amount. From 3, adding 5 gives 8, which limits of
    // 0 and 6 turn into 6; without clamp the 8 is written.
    emotions.SetStateValue(hash, *clamp ? Stage::Clamp(result, *min, *max) : result);
}

float SetEmotionValue::Applied(float current) const {
    const auto amount = static_cast<float>(*valueToAdd);
    if (operationType == OperationType::Set) return amount;
    return operationType == OperationType::Add ? current + amount : current - amount;
}

void LaunchEmotionAnimation::Describe(Stage::Type<LaunchEmotionAnimation>& type) {
    type.Field("emotion", &LaunchEmotionAnimation::emotion)
        .Field("valueToAdd", &LaunchEmotionAnimation::valueToAdd)
        .Field("duration", &LaunchEmotionAnimation::duration)
        .Field("finishEvent", &LaunchEmotionAnimation::finishEvent);
}

void LaunchEmotionAnimation::OnPrepare() {
    // Hashed once here, so a later change to the emotion variable has no effect on this action.
    m_emotionHash = Stage::NameHash(*emotion);
}

void LaunchEmotionAnimation::OnEnter() {
    // The action does not finish here. The collection is handed a callback that finishes it with
    // finishEvent.
    EmotionCollection::instance()->AnimateState(m_emotionHash, static_cast<float>(*valueToAdd), *duration,
                                                FinishLater(finishEvent));
}

void StateCollectionAction::Describe(Stage::Type<StateCollectionAction>& type) {
    type.Field("collection", &StateCollectionAction::collection);
}

void StateCollectionAction::OnAuthoringReset() {
    // Fills the field in at authoring time, so whoever edits the machine can see the choice and
    // replace it.
    collection = ComponentExtensions::GetNearestComponent<StateCollection>(Owner());
}

void GetStateValue::Describe(Stage::Type<GetStateValue>& type) {
    type.Base<StateCollectionAction>()
        .Field("state", &GetStateValue::state)
        .Field("storeStateValue", &GetStateValue::storeStateValue)
        .Field("everyFrame", &GetStateValue::everyFrame);
}

void GetStateValue::OnPrepare() {
    m_hash = Stage::NameHash(state);
}

void GetStateValue::OnEnter() {
    OnFrame();
    if (!everyFrame) Finish();
}

void GetStateValue::OnFrame() {
    // The fraction is lost on storing: 2.7 becomes 2. A missing state still shows up as -1.
    storeStateValue.Set(Stage::ToInt(collection->GetStateValue(m_hash)));
}

void SetStateValue::Describe(Stage::Type<SetStateValue>& type) {
    type.Base<StateCollectionAction>()
        .Field("hash", &SetStateValue::hash)
        .Field("valueToAdd", &SetStateValue::valueToAdd);
}

void SetStateValue::OnEnter() {
    collection->UpdateStateValue(hash, static_cast<float>(*valueToAdd));
    Finish();
}

}  // namespace Wendrake::Loomwork::Actions
