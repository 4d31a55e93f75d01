#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace Stage {

// While something is copied: which copy stands for which original.
class Links {
public:
    void Add(const Entity& original, Entity& copy) { m_copies.emplace(&original, &copy); }

    // What lies outside the copied objects stands for itself.
    template <class T>
    Ref<T> Follow(const Ref<T>& original) const {
        Entity* copy = CopyOf(dynamic_cast<const Entity*>(original.Get()));
        return copy ? dynamic_cast<T*>(copy) : original;
    }

private:
    Entity* CopyOf(const Entity* original) const {
        const auto found = m_copies.find(original);
        return found == m_copies.end() ? nullptr : found->second;
    }

    std::unordered_map<const Entity*, Entity*> m_copies;
};

}  // namespace Stage
