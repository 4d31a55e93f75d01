#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Stage {

// The running components that override one per-frame callback, in the order in which they joined. They may join and
// leave while it is being called: a leaver is skipped, a joiner waits for the next round.
class CallList {
public:
    // `kind` is which of a component's places this list uses.
    explicit CallList(int kind) : m_kind(kind) {}

    void Add(Component& component) {
        component.m_placeInCallList[m_kind] = static_cast<int>(m_components.size());
        m_components.push_back(&component);
    }

    void Remove(Component& component) {
        const int place = std::exchange(component.m_placeInCallList[m_kind], Component::unlisted);
        if (place == Component::unlisted) return;
        m_components[place] = nullptr;
        m_hasGaps = true;
    }

    template <void (Component::*callback)()>
    void CallAll() {
        if (m_hasGaps) CloseGaps();
        for (std::size_t i = 0, count = m_components.size(); i < count; ++i) {
            if (Component* component = m_components[i]) Contain(*component, [component] { (component->*callback)(); });
        }
    }

private:
    void CloseGaps() {
        std::erase(m_components, nullptr);
        int place = 0;
        for (Component* component : m_components) component->m_placeInCallList[m_kind] = place++;
        m_hasGaps = false;
    }

    std::vector<Component*> m_components;
    int m_kind;
    bool m_hasGaps = false;
};

}  // namespace Stage
