/*
 * Lets the events of a clip act on the scene through string arguments. The receiver raises its
 * scene event when the name it is given equals its own. The other component finds objects by name,
 * and for triggers and clips first splits its argument into an object and a name. A missing slash
 * or object throws, while a missing player is passed over.
 */
#include "interaction/animation/AnimationEvents.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "interaction/player/CharacterMotor.h"

namespace Wendrake {
namespace {

constexpr int strollingLevel = 0;
constexpr int briskLevel = 1;

Stage::Object& ObjectNamed(std::string_view name) {
    const Stage::Ref<Stage::Object> object = Stage::FindObject(name);
    if (!object) throw Stage::MissingReference(fmt::format("there is no object '{}'", name));
    return *object;
}

std::pair<Stage::Object&, std::string> ObjectAndName(const std::string& parameters) {
    // Splits at the first slash, so "Door/Open/Fast" gives the object "Door" and the name
    // "Open/Fast".
    const std::size_t slash = parameters.find('/');
    if (slash == std::string::npos) throw std::invalid_argument(fmt::format("'{}' has no '/'", parameters));
    return {ObjectNamed(parameters.substr(0, slash)), parameters.substr(slash + 1)};
}

}  // namespace

void AnimationEventReceiver::Describe(Stage::Type<AnimationEventReceiver>& type) {
    type.Field("m_eventName", &AnimationEventReceiver::m_eventName)
        .Field("m_onEvent", &AnimationEventReceiver::m_onEvent)
        .Operation("ReceiveEvent", &AnimationEventReceiver::ReceiveEvent);
}

void AnimationEventReceiver::ReceiveEvent(const std::string& eventName) const {
    if (eventName == m_eventName) m_onEvent.Raise();
}

void AnimationEvents::Describe(Stage::Type<AnimationEvents>& type) {
    type.Operation("PlayerWalkTo", &AnimationEvents::PlayerWalkTo)
        .Operation("SetAnimatorTrigger", &AnimationEvents::SetAnimatorTrigger)
        .Operation("PlayAnimation", &AnimationEvents::PlayAnimation);
}

void AnimationEvents::PlayerWalkTo(const std::string& transformName) const {
    const Stage::Ref<Stage::Object> player = Stage::FindTagged("Player");
    if (!player) return;
    const Stage::Ref<Stage::Transform> destination = &ObjectNamed(transformName).GetTransform();
    CharacterMotor& motor = *player->GetComponent<CharacterMotor>();
    motor.SetSpeedLevel(strollingLevel);
    // The callback sets the brisk level, not whatever level held before the walk. Its captured
    // reference refers to the component itself and not to a local, so it can run after this method
    // has returned.
    motor.SetPositionAndRotationDestination(destination, {&motor, [&motor] { motor.SetSpeedLevel(briskLevel); }});
}

void AnimationEvents::SetAnimatorTrigger(const std::string& parameters) const {
    const auto [object, trigger] = ObjectAndName(parameters);
    object.GetComponent<Stage::Animator>()->SetTrigger(trigger);
}

void AnimationEvents::PlayAnimation(const std::string& parameters) const {
    const auto [object, clip] = ObjectAndName(parameters);
    object.GetComponent<Stage::ClipPlayer>()->Play(clip);
}

}  // namespace Wendrake
