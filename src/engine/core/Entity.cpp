/*
 * Gives each entity a slot and a generation, by which a `Lifeline` can tell it from a later entity
 * in the same slot.
 */
#include "engine/core/Entity.h"

#include "engine/core/TypeInfo.h"

namespace Stage {

Entity::Entity() {
    if (Lifeline::s_freeSlots.empty()) {
        m_lifeline.m_slot = static_cast<std::uint32_t>(Lifeline::s_generations.size());
        Lifeline::s_generations.push_back(1);
    } else {
        m_lifeline.m_slot = Lifeline::s_freeSlots.back();
        Lifeline::s_freeSlots.pop_back();
    }
    m_lifeline.m_generation = Lifeline::s_generations[m_lifeline.m_slot];
}

Entity::~Entity() {
    Expire();
}

std::string Entity::Label() const {
    return m_description ? std::string(m_description->Name()) : "";
}

void Entity::Expire() {
    // The destructor calls this again after an early expiry; the check keeps the slot from being
    // freed twice.
    if (!IsAlive()) return;
    ++Lifeline::s_generations[m_lifeline.m_slot];
    Lifeline::s_freeSlots.push_back(m_lifeline.m_slot);
}

}  // namespace Stage
