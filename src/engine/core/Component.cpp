/*
 * Forwards a component's requests to the current runtime: enabling and destruction go to the
 * lifecycle, sequences to the sequencer.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/RuntimeParts.h"

namespace Stage {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::m_enabled).Operation("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return m_object->Name();
}

std::string Component::Label() const {
    // Until it is attached to an object there is no path to show.
    return m_object ? m_object->Path() + ":" + Entity::Label() : Entity::Label();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation only the flag is stored; the lifecycle is told of later changes.
    if (m_created) RuntimeParts::Current().lifecycle.Settle(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return RuntimeParts::Current().sequencer.Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    if (m_hasSequences) RuntimeParts::Current().sequencer.StopAll(*this);
}

void Destroy(Ref<Component> component, float delay) {
    RuntimeParts& parts = RuntimeParts::Current();
    // Counted in scaled game time: at `now` 12 a delay of 3 gives 15, and a time scale of 0 holds
    // it off.
    if (component) parts.lifecycle.DestroyAt(component, parts.clock.now + delay);
}

void DestroyNow(Ref<Component> component) {
    if (component) RuntimeParts::Current().lifecycle.DestroyNow(*component);
}

}  // namespace Stage
