/*
 * Sets a parameter on a list of animators, each at a moment drawn at random from a time window.
 * Operations called from scene data unpack a DelayedCall and fill in the component's own delay
 * where the call has none. The setters then start a SetOnEach sequence with a function that
 * applies the value. That sequence keeps its own list of animators and moments, but reads the
 * shared delay to decide when to stop.
 */
#include "interaction/animation/AnimatorCallParameters.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"

namespace Wendrake {
namespace {

// The arguments of a call from scene data. Without a `delay`, the component's own holds.
template <class Value>
struct DelayedCall {
    static void Describe(Stage::Type<DelayedCall>& type) {
        type.Field("triggerName", &DelayedCall::triggerName)
            .AsShorthand()
            .Field("value", &DelayedCall::value)
            .Field("delay", &DelayedCall::delay);
    }

    std::string triggerName;
    Value value{};
    // Optional, so that an explicit window of 0 to 0 can be told from no window at all.
    std::optional<Stage::Vec2> delay;
};

// The setter is a template argument, so each instantiation is a plain function that can be
// registered as an operation.
template <class Value, auto set>
void CallWithValue(AnimatorCallParameters& caller, const DelayedCall<Value>& call) {
    (caller.*set)(call.triggerName, call.value, call.delay.value_or(caller.delay));
}

// A trigger needs no value, so the call's bool is ignored here.
void CallTrigger(AnimatorCallParameters& caller, const DelayedCall<bool>& call) {
    caller.SetTrigger(call.triggerName, call.delay.value_or(caller.delay));
}

}  // namespace

void AnimatorCallParameters::Describe(Stage::Type<AnimatorCallParameters>& type) {
    using Self = AnimatorCallParameters;
    type.Field("animators", &Self::animators)
        .Field("delay", &Self::delay)
        .Operation("SetFloat", &CallWithValue<float, &Self::SetFloat>)
        .Operation("SetInt", &CallWithValue<int, &Self::SetInt>)
        .Operation("SetBool", &CallWithValue<bool, &Self::SetBool>)
        .Operation("SetTrigger", &CallTrigger)
        .Operation(
            "SetDelay", +[](Self& self, Stage::Vec2 window) { self.SetDelay(window.x, window.y); })
        .Operation("AddAnimator", &Self::AddAnimator)
        .Operation("RemoveAnimator", Stage::Overload<int>(&Self::RemoveAnimator))
        .Operation("RemoveAnimator", Stage::Overload<Stage::Ref<Stage::Animator>>(&Self::RemoveAnimator));
}

void AnimatorCallParameters::SetFloat(const std::string& triggerName, float value, Stage::Vec2 window) {
    // The lambda copies the name and the value, because it runs in later frames, when the caller's
    // arguments may be gone.
    StartSequence(SetOnEach(window, [=](Stage::Animator& animator) { animator.SetFloat(triggerName, value); }));
}

void AnimatorCallParameters::SetInt(const std::string& triggerName, int value, Stage::Vec2 window) {
    StartSequence(SetOnEach(window, [=](Stage::Animator& animator) { animator.SetInt(triggerName, value); }));
}

void AnimatorCallParameters::SetBool(const std::string& triggerName, bool value, Stage::Vec2 window) {
    StartSequence(SetOnEach(window, [=](Stage::Animator& animator) { animator.SetBool(triggerName, value); }));
}

void AnimatorCallParameters::RemoveAnimator(Stage::Ref<Stage::Animator> animator) {
    // Only the first match goes, so an animator that was added twice stays in the list once.
    if (const auto found = std::ranges::find(animators, animator); found != animators.end()) animators.erase(found);
}

void AnimatorCallParameters::RemoveAnimator(int index) {
    if (index < 0 || index >= std::ssize(animators))
        throw std::out_of_range(fmt::format("there is no animator {}", index));
    animators.erase(animators.begin() + index);
}

Stage::Sequence AnimatorCallParameters::SetOnEach(Stage::Vec2 window, Setter set) {
    delay = window;
    std::vector<std::pair<Stage::Ref<Stage::Animator>, float>> moments;
    // The list is copied along with the draws, so animators added or removed later do not affect a
    // sequence under way.
    for (const auto& animator : animators) moments.emplace_back(animator, Stage::Random::Range(window.x, window.y));

    float clock = 0;
    // The end is tested after the setting, so the frame that passes the window still serves the
    // moments before it. With a window of 0 to 1 and frames of 0.4 seconds, a moment of 0.9 is
    // served when the clock reads 1.2, and then the loop ends.
    do {
        co_await Stage::NextFrame();
        clock += Stage::Time::Delta();
        for (auto& [animator, moment] : moments) {
            if (clock < moment) continue;
            // The clock never reaches infinity, so each entry is served at most once.
            moment = Stage::infinity;
            if (animator) set(*animator);
        }
    } while (clock <= delay.y);
}

}  // namespace Wendrake
