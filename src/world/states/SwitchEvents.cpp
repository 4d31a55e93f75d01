/*
 * Switches components, an object or a particle system when an emotion threshold is crossed. The
 * classes here share the `inverse` flag of SwitchingEvent and add a target, with a label that
 * describes it. The Switch methods below act on `on` as it comes and do not look at `inverse`
 * themselves.
 */
#include "world/states/SwitchEvents.h"

#include "engine/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/TargetLabel.h"

namespace Wendrake {

void SwitchingEvent::Describe(Stage::Type<SwitchingEvent>& type) {
    type.Base<ThresholdEmotionEvent>().Field("inverse", &SwitchingEvent::inverse);
}

void EnableEmotionEvent::Describe(Stage::Type<EnableEmotionEvent>& type) {
    type.Base<SwitchingEvent>().Field("behaviour", &EnableEmotionEvent::behaviour);
}

std::string EnableEmotionEvent::ToString() const {
    return TargetLabel(SwitchingEvent::ToString(), behaviour);
}

void EnableMultipleEmotionEvent::Describe(Stage::Type<EnableMultipleEmotionEvent>& type) {
    type.Base<SwitchingEvent>().Field("behaviours", &EnableMultipleEmotionEvent::behaviours);
}

std::string EnableMultipleEmotionEvent::ToString() const {
    return SwitchingEvent::ToString() + std::to_string(behaviours.size());
}

void EnableMultipleEmotionEvent::Switch(bool on) {
    // All entries get the same state, whatever they had before, and none is checked for being
    // empty.
    for (const Stage::Ref<Stage::Component>& behaviour : behaviours) behaviour->SetEnabled(on);
}

void HideEmotionEvent::Describe(Stage::Type<HideEmotionEvent>& type) {
    type.Base<SwitchingEvent>().Field("obj", &HideEmotionEvent::obj);
}

void HideEmotionEvent::OnAuthoringReset() {
    // The root stands at the top of this event's own hierarchy, so by default the event hides its
    // own object with the rest.
    obj = &GetTransform().Root().GetObject();
}

std::string HideEmotionEvent::ToString() const {
    return TargetLabel(SwitchingEvent::ToString(), obj);
}

void HideEmotionEvent::Switch(bool on) {
    // On means hidden here, the opposite sense to the enabling of components above.
    obj->SetActive(!on);
}

void ParticlesEmotionEvent::Describe(Stage::Type<ParticlesEmotionEvent>& type) {
    type.Base<SwitchingEvent>().Field("particleSystem", &ParticlesEmotionEvent::particleSystem);
}

void ParticlesEmotionEvent::OnAuthoringReset() {
    particleSystem = ComponentExtensions::GetNearestComponent<Stage::ParticleSystem>(*this);
}

std::string ParticlesEmotionEvent::ToString() const {
    // The flag goes into the label because the target alone would not tell an inverted event from
    // a plain one.
    return TargetLabel(SwitchingEvent::ToString(), particleSystem, inverse ? "True" : "False");
}

void ParticlesEmotionEvent::Switch(bool on) {
    on ? particleSystem->Play() : particleSystem->Stop();
}

}  // namespace Wendrake
